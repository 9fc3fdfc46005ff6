// Particles drawn for real: each a picture facing the camera, at its place, size and colour.
#include <array>

#include "engine/animation/ParticleRenderer.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawStep.h"
#include "engine/graphics/display/Drawing.h"

namespace drawing {
namespace {

// Adds an engine with a hand-driven clock and a fixed seed to the drawing fixture. The tests never
// step it; they place particles themselves and draw the scene as it stands.
class ParticleDrawTest : public DrawingTest {
protected:
    engine::ManualClock clock;
    // The member has the same name as the namespace. Writing engine:: still finds the namespace,
    // because lookup before :: ignores variables.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(clock, 1);

    void TearDown() override {
        // The engine goes before the base teardown; left to the destructor, it would go after it.
        engine.reset();
        DrawingTest::TearDown();
    }

    // A camera at the screen's centre that shows it in pixels.
    void PixelCamera() {
        engine::Object& o = engine->activeScene().CreateObject("camera");
        // The orthographic size is half the view's height, so 80 shows 160 units, from y 0 to 160
        // around the centre at 80.
        o.setLocalPosition({45, 80, -10});
        o.AddComponent<engine::Camera>([](engine::Camera& c) {
            c.orthographicSize = 80;
            c.backgroundColor = Color::Black();
        });
    }

    static engine::Particle Dot(glm::vec3 position, float size, Color color, float rotation = 0) {
        engine::Particle p;
        p.position = position;
        p.startSize = size;
        p.startColor = color;
        p.rotation = rotation;
        // The remaining life must be above zero, or the particle would not be drawn.
        p.startLifetime = p.remainingLifetime = 10;
        return p;
    }
};

TEST_F(ParticleDrawTest, EachParticleIsAQuadAtItsPlaceSizeAndColour) {
    PixelCamera();
    engine::Object& fx = engine->activeScene().CreateObject("fx");
    fx.setLocalPosition({10, 20, 0});
    // Kept from playing, so that the three particles set by hand are the ones drawn.
    auto& ps = fx.AddComponent<engine::ParticleSystem>([](engine::ParticleSystem& s) { s.playWhenEnabled = false; });
    auto& renderer = fx.AddComponent<engine::ParticleRenderer>();
    renderer.setSprite("ui/white");
    const std::array<engine::Particle, 3> particles{
        Dot({10, 20, 0}, 16, {1, 0, 0, 1}),       // local space: drawn at (20, 40)
        Dot({50, 100, 0}, 20, {0, 1, 0, 1}, 45),  // a turned square: a diamond
        Dot({-5, -15, 0}, 6, {0, 0, 1, 0}),       // fully transparent
    };
    ps.SetParticles(particles);

    engine::DrawStep step(*window, *graphics);
    step.Draw();
    Image shot = Capture();
    EXPECT_COLOR(At(shot, 20, 40), (Color{1, 0, 0, 1}));
    // The square is centred on (20, 40) and reaches 8 pixels each way, to 28 and 48.
    EXPECT_COLOR(At(shot, 26, 46), (Color{1, 0, 0, 1})) << "inside its 16-pixel side";
    EXPECT_COLOR(At(shot, 31, 40), Color::Black()) << "outside it";
    EXPECT_COLOR(At(shot, 60, 120), (Color{0, 1, 0, 1}));
    // Half the diagonal of a 20-pixel square is about 14.1, so 10 pixels straight up is inside.
    // The point 8 across and 8 up is outside the diamond, as 8 + 8 = 16 is more than 14.1.
    EXPECT_COLOR(At(shot, 60, 130), (Color{0, 1, 0, 1})) << "a corner of the diamond points up";
    EXPECT_COLOR(At(shot, 68, 128), Color::Black()) << "where the unturned square's corner would be";
    // The transparent particle lies here: 10 - 5 and 20 - 15.
    EXPECT_COLOR(At(shot, 5, 5), Color::Black());

    // A particle out of life is not drawn.
    ps.particles()[0].remainingLifetime = 0;
    step.Draw();
    EXPECT_COLOR(At(Capture(), 20, 40), Color::Black());
}

}  // namespace
}  // namespace drawing
