/*
 * Converts points between world, viewport and screen space and builds the camera's matrices. World
 * and viewport points meet in the camera's local space, where half the visible height follows from
 * the projection; screen points go through viewport space by way of pixelRect. The point
 * conversions use neither the projection matrix nor the clip planes, but they need a current
 * targetSize.
 */
#include "engine/graphics/View.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace engine::gfx {

Rect View::pixelRect() const {
    float tw = static_cast<float>(targetSize.x);
    float th = static_cast<float>(targetSize.y);
    return {viewport.x * tw, viewport.y * th, viewport.width * tw, viewport.height * th};
}

float View::aspect() const {
    Rect r = pixelRect();
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

glm::mat4 View::viewMatrix() const {
    // The camera looks along its +Z; the GPU's eye space looks along -Z.
    glm::mat4 flip = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
    // World to camera first, then the flip: a point 5 in front of the camera ends at z = -5, where
    // glm's projections expect it.
    return flip * glm::inverse(cameraToWorld);
}

glm::mat4 View::projectionMatrix() const {
    float a = aspect();
    if (orthographic)
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize, nearClip,
                          farClip);
    return glm::perspective(glm::radians(fieldOfView), a, nearClip, farClip);
}

glm::vec3 View::WorldToViewportPoint(glm::vec3 world) const {
    glm::vec3 local = glm::vec3(glm::inverse(cameraToWorld) * glm::vec4(world, 1.0f));
    float halfH = orthographicSize;
    // Under perspective the visible height grows with distance: at 90 degrees and z = 10 it is 10
    // each way, so local y = 5 maps to 0.75. The distance must be above 0, as halfH becomes a
    // divisor.
    if (!orthographic)
        halfH = local.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    float halfW = halfH * aspect();
    return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

glm::vec3 View::ViewportToWorldPoint(glm::vec3 p) const {
    // p.z must hold the distance from the camera; under perspective a distance of 0 puts every
    // point at the camera itself.
    float halfH = orthographic ? orthographicSize : p.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    float halfW = halfH * aspect();
    glm::vec3 local{(p.x * 2.0f - 1.0f) * halfW, (p.y * 2.0f - 1.0f) * halfH, p.z};
    return glm::vec3(cameraToWorld * glm::vec4(local, 1.0f));
}

glm::vec3 View::ScreenToViewportPoint(glm::vec3 p) const {
    Rect r = pixelRect();
    // An empty rectangle gives 0 instead of a division by zero.
    float x = r.width > 0 ? (p.x - r.x) / r.width : 0.0f;
    float y = r.height > 0 ? (p.y - r.y) / r.height : 0.0f;
    return {x, y, p.z};
}

glm::vec3 View::ViewportToScreenPoint(glm::vec3 p) const {
    Rect r = pixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

glm::vec3 View::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 View::ScreenToWorldPoint(glm::vec3 p) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(p));
}

}  // namespace engine::gfx
