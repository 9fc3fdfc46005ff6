#pragma once

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "KeepDrivers.h"
#include "engine/graphics/ColorBytes.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"
#include "engine/window/Window.h"

namespace drawing {

using engine::Color;
using namespace engine::gfx;

/// A small real window and a graphics over it. A test that finds no display fails here, saying so.
class DrawingTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 90;
    static constexpr int kHeight = 160;

    void SetUp() override {
        try {
            window = std::make_unique<engine::Window>(engine::WindowSettings{kWidth, kHeight, "drawing test"});
        } catch (const engine::WindowError& e) {
            FAIL() << "drawing needs a display: " << e.what();
        }
        KeepDriversLoaded();
        graphics = std::make_unique<Graphics>();
        BeginFrame();
    }

    void TearDown() override {
        graphics.reset();
        window.reset();
    }

    void BeginFrame() { graphics->BeginFrame(window->drawableSize(), window->screenRect()); }

    /// A camera that maps world units to screen pixels: (0, 0) is the bottom-left pixel corner.
    View PixelView(float depth = 0) const {
        View view;
        glm::ivec2 size = window->screenSize();
        view.orthographic = true;
        view.orthographicSize = static_cast<float>(size.y) / 2;
        view.cameraToWorld[3] = glm::vec4(static_cast<float>(size.x) / 2, static_cast<float>(size.y) / 2, -10, 1);
        view.depth = depth;
        view.background = Color::Black();
        return view;
    }

    /// A flat quad from (x0, y0) to (x1, y1) in world units at depth z.
    void Quad(float x0, float y0, float x1, float y1, Color color, DrawOrder order = {},
              const Material* material = nullptr, float z = 0, const Texture* texture = nullptr) {
        DrawState state;
        state.material = material;
        state.texture = texture;
        Vertex* v = graphics->batcher().Add(state, order, 1);
        glm::mat4 m(1.0f);
        m[3].z = z;
        WriteQuad(v, m, {x0, y0, x1, y1}, {0, 0, 1, 1}, PackPremultiplied(color));
    }

    Image Capture() { return graphics->CaptureScreen(); }

    /// A material that adds light: the sprite's colour, added to what is there.
    std::shared_ptr<Material> Additive() {
        graphics->shaders().Add("Additive",
                                "#pragma blend additive\n"
                                "#include \"SpriteVertex.inc\"\n"
                                "#ifdef FRAGMENT\n"
                                "uniform sampler2D _MainTex;\n"
                                "in vec2 v_uv;\n"
                                "in vec4 v_color;\n"
                                "out vec4 fragColor;\n"
                                "void main() { fragColor = vec4((texture(_MainTex, v_uv) * v_color).rgb, 0.0); }\n"
                                "#endif\n");
        return Material::Create("Additive");
    }

    /// The pixel at (x, y) from the bottom-left, as the camera's coordinates count.
    static Color At(const Image& image, int x, int y) { return image.Pixel(x, image.height() - 1 - y); }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<Graphics> graphics;
};

inline bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

inline bool Close(Color a, Color b) {
    return Near(a, b);
}

inline std::string Describe(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

#define EXPECT_COLOR(actual, expected) \
    EXPECT_PRED2(::drawing::Close, actual, expected) << "got " << ::drawing::Describe(actual)

}  // namespace drawing
