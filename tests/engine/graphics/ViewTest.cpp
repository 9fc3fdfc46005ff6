/*
 * Checks the conversions between world, viewport and screen points, then the projection matrix and
 * the layer mask, with no window needed. The conversion tests share one portrait camera and
 * compare points with hand-worked values or with their own round trip. The z of a viewport or
 * screen point is its distance in front of the camera, which the way back to world space needs.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/graphics/View.h"

namespace engine::gfx {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

View Portrait(bool orthographic) {
    View v;
    v.orthographic = orthographic;
    v.orthographicSize = 8;
    v.fieldOfView = 60;
    // The camera looks along +z from -10, so a world point at z = 0 has depth 10 and one at z = 5
    // has depth 15.
    v.cameraToWorld = glm::translate(glm::mat4(1.0f), {0, 0, -10});
    v.targetSize = {540, 960};
    return v;
}

TEST(View, OrthographicPointsMatchTheCameraBox) {
    View v = Portrait(true);
    // 8 units above the centre is the top edge; the width is 8 * 540 / 960 = 4.5 each way.
    ExpectNear(v.WorldToViewportPoint({0, 8, 0}), {0.5f, 1, 10});
    ExpectNear(v.WorldToViewportPoint({-4.5f, -8, 5}), {0, 0, 15});
    ExpectNear(v.WorldToScreenPoint({4.5f, 0, 0}), {540, 480, 10});
    ExpectNear(v.ScreenToWorldPoint({270, 960, 10}), {0, 8, 0});
}

TEST(View, PerspectivePointsShrinkWithDistance) {
    View v = Portrait(false);
    float halfHeightAt10 = 10 * std::tan(glm::radians(30.0f));
    ExpectNear(v.WorldToViewportPoint({0, halfHeightAt10, 0}), {0.5f, 1, 10});
    // Twice as far away, the same height covers half as much of the view: 0.5 + 0.5 / 2 = 0.75.
    ExpectNear(v.WorldToViewportPoint({0, halfHeightAt10, 10}), {0.5f, 0.75f, 20});
    ExpectNear(v.ViewportToWorldPoint({0.5f, 1, 10}), {0, halfHeightAt10, 0});
}

TEST(View, ConversionsRoundTripThroughATurnedCameraAndASubRectangle) {
    for (bool orthographic : {true, false}) {
        View v = Portrait(orthographic);
        // Translation times rotation turns the camera in place about its viewing axis, so the
        // points below keep positive depths of 12, 16 and 11.
        v.cameraToWorld = glm::rotate(glm::translate(glm::mat4(1.0f), {3, -2, -12}), glm::radians(25.0f), {0, 0, 1});
        v.viewport = {0.25f, 0.1f, 0.5f, 0.8f};
        for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(1.5f, -3, 4), glm::vec3(-2, 5, -1)}) {
            ExpectNear(v.ScreenToWorldPoint(v.WorldToScreenPoint(p)), p);
            ExpectNear(v.ViewportToWorldPoint(v.WorldToViewportPoint(p)), p);
        }
        // The sub-rectangle's corners are its viewport corners.
        ExpectNear(v.ViewportToScreenPoint({0, 0, 1}), {135, 96, 1});
        // The opposite corner: 135 + 0.5 * 540 = 405 and 96 + 0.8 * 960 = 864.
        ExpectNear(v.ScreenToViewportPoint({405, 864, 1}), {1, 1, 1});
    }
}

TEST(View, TheProjectionAgreesWithTheConversions) {
    for (bool orthographic : {true, false}) {
        View v = Portrait(orthographic);
        glm::vec3 p{1.25f, -2.5f, 3};
        glm::vec4 clip = v.viewProjection() * glm::vec4(p, 1);
        // Dividing by w brings x and y to -1..1 for both projections; half of that plus 0.5 is the
        // viewport's 0..1.
        glm::vec3 ndc = glm::vec3(clip) / clip.w;
        glm::vec3 viewport = v.WorldToViewportPoint(p);
        EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-4f);
    }
}

TEST(View, SeesOnlyTheLayersOfItsMask) {
    View v;
    v.cullingMask = (1u << 5) | 1u;
    EXPECT_TRUE(v.Sees(0));
    EXPECT_TRUE(v.Sees(5));
    EXPECT_FALSE(v.Sees(4));
    // Layers outside 0 to 31 have no bit in the mask, and shifting a 32-bit value by them is
    // undefined, so they must be refused before any shift.
    EXPECT_FALSE(v.Sees(32));
    EXPECT_FALSE(v.Sees(-1));
}

}  // namespace
}  // namespace engine::gfx
