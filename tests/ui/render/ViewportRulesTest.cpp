// Which viewport rule a screen gets, the rectangle it gives, and the camera fitters' sizes.
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "ui/render/CameraViewport.h"
#include "ui/render/ViewportConfig.h"
#include "ui/render/ViewportSpriteBoundFit.h"

namespace Tavik {
namespace {

using Orientation = ViewportOrientation;

// The offset holds left, top, width and height in pixels of the screen, or fractions of it when
// isScale is true.
ViewportRule Rule(const char* name, float w, float h, Orientation o, glm::vec4 offset, bool isScale = false) {
    ViewportRule r;
    r.name = name;
    r.width = w;
    r.height = h;
    r.orientation = o;
    r.offset = offset;
    r.isScale = isScale;
    return r;
}

class ViewportRulesTest : public EngineTest {
protected:
    // The screen's size has to be set first, since adding CameraViewport picks the rule. The
    // camera starts with an unusual rectangle, so that one left alone can be told from one set to
    // the whole screen.
    engine::Camera& ViewportCamera(int width, int height) {
        engine::Screen::SetSize(width, height);
        engine::Object& o = scene().CreateObject("camera");
        o.AddComponent<engine::Camera>([](engine::Camera& c) { c.setRect({0.25f, 0.25f, 0.5f, 0.5f}); });
        o.AddComponent<CameraViewport>();
        return *o.GetComponent<engine::Camera>();
    }
};

TEST_F(ViewportRulesTest, TheFirstRuleForTheScreensSizeOrItsQuarterTurnApplies) {
    // The order matters. A 1080 x 1920 screen also fits "wide" by a quarter turn, but "tall" comes
    // first and wins. "tall" is fixed to portrait, so a 1920 x 1080 screen passes it by and gets
    // "wide".
    ViewportConfig::instance().rules = {
        Rule("tall", 1080, 1920, Orientation::Portrait, {0, 0, 1080, 1920}),
        Rule("wide", 1920, 1080, Orientation::Both, {0, 0, 960, 1080}),
        Rule("turned", 2400, 1080, Orientation::Both, {0, 120, 1080, 2160}),
        Rule("fixed", 1080, 1080, Orientation::Landscape, {0, 0, 540, 1080}),
    };
    struct Case {
        int width, height;
        glm::vec4 rect;
    };
    // For 1920 x 1080 the width is 960 / 1920 = 0.5. The turned rule is written as 2400 x 1080,
    // but its offset counts on the turned screen: 120 / 2400 = 0.05 and 2160 / 2400 = 0.9.
    const Case cases[] = {
        {1080, 1920, {0, 0, 1, 1}},               // the first rule: the whole screen
        {1920, 1080, {0, 0, 0.5f, 1}},            // the second
        {1080, 2400, {0, 0.05f, 1, 0.9f}},        // the third, turned: 120 pixels off the top
        {720, 1280, {0.25f, 0.25f, 0.5f, 0.5f}},  // none: the camera keeps its own
        {1080, 1080, {0, 0, 0.5f, 1}},            // a fixed orientation of equal sides still matches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Each case adds another camera to the same scene; the rectangle is read from the newest.
        const glm::vec4 r = ViewportCamera(c.width, c.height).rect();
        EXPECT_NEAR(r.x, c.rect.x, 1e-6);
        EXPECT_NEAR(r.y, c.rect.y, 1e-6);
        EXPECT_NEAR(r.z, c.rect.z, 1e-6);
        EXPECT_NEAR(r.w, c.rect.w, 1e-6);
    }
}

// RectFor needs no screen or camera: it divides by the rule's own width and height.
TEST_F(ViewportRulesTest, APixelOffsetFromTheTopBecomesANormalisedRectangleFromTheBottom) {
    struct Case {
        const char* name;
        ViewportRule rule;
        glm::vec4 rect;
    };
    // The top margin leaves 2000 - 100 - 1800 = 100 pixels below, so y is 100 / 2000 = 0.05 and
    // the height 1800 / 2000 = 0.9. The strip gives 250 / 1000 and 500 / 1000. The last case keeps
    // its full width and reaches past the right edge, to 1.1.
    const Case cases[] = {
        {"top margin", Rule("", 1000, 2000, Orientation::Both, {0, 100, 1000, 1800}), {0, 0.05f, 1, 0.9f}},
        {"already normalised",
         Rule("", 1000, 2000, Orientation::Both, {0.1f, 0.1f, 0.8f, 0.8f}, true),
         {0.1f, 0.1f, 0.8f, 0.8f}},
        {"a side strip", Rule("", 1000, 2000, Orientation::Both, {250, 0, 500, 2000}), {0.25f, 0, 0.5f, 1}},
        // Shifted by a whole span: moved off the screen, not a division by zero.
        {"full width moved right", Rule("", 1000, 2000, Orientation::Both, {100, 0, 1000, 2000}), {0.1f, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec4 r = ViewportConfig::RectFor(c.rule);
        EXPECT_NEAR(r.x, c.rect.x, 1e-6);
        EXPECT_NEAR(r.y, c.rect.y, 1e-6);
        EXPECT_NEAR(r.z, c.rect.z, 1e-6);
        EXPECT_NEAR(r.w, c.rect.w, 1e-6);
    }
}

// Fitter builds a new sprite and camera on every call and points the two members at them, so the
// checks always concern the latest pair.
class SpriteBoundFitTest : public EngineTest {
protected:
    /// A camera and a 10 x 20 sprite (the 64-pixel field scaled to that size).
    template <class Fit>
    Fit& Fitter(SpriteBoundFitBase::FitMode mode, int width, int height,
                SpriteBoundFitBase::StartMode start = SpriteBoundFitBase::StartMode::WhenCreated) {
        engine::Screen::SetSize(width, height);
        engine::Object& board = scene().CreateObject("board");
        // 64 pixels at 100 a unit are 0.64 units, so a scale of 10 / 0.64 makes the sprite 10
        // units wide, and 20 / 0.64 makes it 20 high.
        board.setLocalScale({10 / 0.64f, 20 / 0.64f, 1});
        sprite =
            &board.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& r) { r.setSprite("ui/field"); });
        engine::Object& o = scene().CreateObject("camera");
        camera = &o.AddComponent<engine::Camera>([](engine::Camera& c) {
            // Both start at 1, a value no fit here produces, so an untouched camera can be
            // recognised.
            c.orthographicSize = 1;
            c.fieldOfView = 1;
        });
        // Everything is set in the callback, because a fitter in the mode WhenCreated fits while
        // it is being added.
        return o.AddComponent<Fit>([&](Fit& f) {
            f.cameraBoundSprite = sprite;
            f.cam = camera;
            f.fitMode = mode;
            f.startMode = start;
        });
    }
    engine::SpriteRenderer* sprite = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(SpriteBoundFitTest, TheOrthographicSizeMakesTheSpriteFillTheScreen) {
    using M = SpriteBoundFitBase::FitMode;
    struct Case {
        M mode;
        int width, height;
        float size;
    };
    // The orthographic size is half the visible height, and the sprite's aspect is 10 / 20 = 0.5.
    // On the narrower 900 x 2000 screen Entire needs 10 * 0.5 / 0.45 = 11.11. Horizontal stays at
    // half the sprite's height there, though only 9 of its 10 units are then visible across.
    // Vertical matches the width: 5 * 1920 / 1080 = 8.89.
    const Case cases[] = {
        {M::Entire, 1080, 1920, 10},       // 0.5625 >= 0.5: the height fits
        {M::Entire, 900, 2000, 11.1111f},  // 0.45 < 0.5: widened so the width fits
        {M::Horizontal, 900, 2000, 10},
        {M::Vertical, 1080, 1920, 10 * 1920.0f / 1080 * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.width << "x" << c.height);
        ViewportSpriteBoundFit& fit = Fitter<ViewportSpriteBoundFit>(c.mode, c.width, c.height);
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3);
        EXPECT_EQ(fit.resolution, glm::vec2(c.width, c.height));
    }
}

TEST_F(SpriteBoundFitTest, ThePerspectiveFitterSetsTheFieldOfViewForTheWholeSprite) {
    using M = SpriteBoundFitBase::FitMode;
    // The field of view is the sprite's height times the ratio, 20 * 23.88 = 477.6, and on the
    // narrower screen it grows by 0.5 / 0.45.
    auto& wide = Fitter<ViewportSpriteBoundFitPerspective>(M::Entire, 1080, 1920);
    EXPECT_NEAR(camera->fieldOfView, 20 * 23.88f, 1e-2);
    EXPECT_EQ(wide.perspectiveRatio, 23.88f);
    Fitter<ViewportSpriteBoundFitPerspective>(M::Entire, 900, 2000);
    EXPECT_NEAR(camera->fieldOfView, 20 * 23.88f * (0.5f / 0.45f), 1e-2);
    // Outside Entire, this fitter leaves the field of view at 1 and sets the orthographic size
    // instead.
    Fitter<ViewportSpriteBoundFitPerspective>(M::Horizontal, 900, 2000);
    EXPECT_EQ(camera->fieldOfView, 1);
    EXPECT_NEAR(camera->orthographicSize, 10, 1e-4);
}

TEST_F(SpriteBoundFitTest, AFitWaitsForTheStartWhenAskedAndSkipsASpriteWithoutExtent) {
    using M = SpriteBoundFitBase::FitMode;
    // Created but not yet started, the fitter leaves the camera at 1; the first frame starts it.
    Fitter<ViewportSpriteBoundFit>(M::Entire, 1080, 1920, SpriteBoundFitBase::StartMode::WhenStarted);
    EXPECT_EQ(camera->orthographicSize, 1);
    Frames(1);
    EXPECT_NEAR(camera->orthographicSize, 10, 1e-4);

    auto& flat = Fitter<ViewportSpriteBoundFit>(M::Entire, 1080, 1920);
    sprite->object().setLocalScale({1, 0, 1});
    // The fitter has already set 10 when it was created, so the size goes back to 1 to show
    // whether DoFit changes it.
    camera->orthographicSize = 1;
    flat.DoFit();
    EXPECT_EQ(camera->orthographicSize, 1);
    // Vertical divides by the screen's width, which is 0 here. The fit must be skipped, both on
    // creation and when called by hand.
    auto& blind = Fitter<ViewportSpriteBoundFit>(M::Vertical, 0, 1920);
    blind.DoFit();
    EXPECT_EQ(camera->orthographicSize, 1);
}

}  // namespace
}  // namespace Tavik
