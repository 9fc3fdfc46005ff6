// Meshes, lines, debug lines and command lists, drawn by the draw step into a real window.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Drawing.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CommandList.h"
#include "engine/graphics/DrawStep.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Properties.h"
#include "engine/graphics/Shader.h"

namespace drawing {
namespace {

using engine::Camera;
using engine::LineRenderer;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::Object;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kYellow{1, 1, 0, 1};

/// Red where the texture it reads is bright, nothing elsewhere: a stand-in for an outline effect.
constexpr const char* kMaskShader = R"(#pragma blend alpha
#ifdef VERTEX
uniform mat4 u_viewProjection;
in vec3 a_position;
in vec2 a_uv;
out vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    float m = texture(_MainTex, v_uv).r;
    fragColor = vec4(m, 0.0, 0.0, m);
}
#endif
)";

class MeshDrawTest : public DrawingTest {
protected:
    engine::ManualClock clock;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(clock, 1);

    void TearDown() override {
        engine.reset();
        DrawingTest::TearDown();
    }

    engine::Scene& scene() { return engine->activeScene(); }

    /// A camera at the screen's centre that shows it in pixels, seeing the layers of `mask`.
    Camera& PixelCamera(int mask = -1, Color background = Color::Black()) {
        Object& o = scene().CreateObject("camera");
        o.setLocalPosition({45, 80, -50});
        return o.AddComponent<Camera>([&](Camera& c) {
            c.orthographicSize = 80;
            c.cullingMask = mask;
            c.backgroundColor = background;
        });
    }

    MeshRenderer& Shape(std::shared_ptr<const engine::gfx::Mesh> mesh, glm::vec3 at, float size,
                        glm::vec3 euler = {0, 0, 0}, int layer = 0) {
        Object& o = scene().CreateObject(mesh->name);
        o.setLayer(layer);
        o.setLocalPosition(at);
        o.setLocalScale(glm::vec3(size));
        o.setLocalEulerAngles(euler);
        o.AddComponent<MeshFilter>().setSharedMesh(std::move(mesh));
        return o.AddComponent<MeshRenderer>();
    }

    /// A cube whose face toward the camera is red, whose far face is green, and the rest blue.
    static std::shared_ptr<engine::gfx::Mesh> PaintedCube() {
        auto cube = engine::gfx::MakePrimitiveMesh(engine::gfx::PrimitiveType::Cube);
        for (std::size_t i = 0; i < cube->vertices.size(); ++i) {
            const std::size_t face = i / 4;  // four corners a face, the near face first, then +X, the far face...
            cube->colors.push_back(face == 0 ? kRed : face == 2 ? kGreen : kBlue);
        }
        return cube;
    }

    Image Draw() {
        engine::DrawStep step(*window, *graphics);
        step.Draw();
        return Capture();
    }

    /// Keeps a picture of what a test drew when GORPY_DRAW_SHOTS names a folder, to look at.
    static void Keep(const Image& shot, const std::string& name) {
        if (const char* folder = std::getenv("GORPY_DRAW_SHOTS"))
            shot.SavePng(std::filesystem::path(folder) / (name + ".png"));
    }
};

TEST_F(MeshDrawTest, MeshesDrawTheirFacesTowardTheCamera) {
    PixelCamera();
    Shape(PaintedCube(), {25, 120, 0}, 30);
    Shape(PaintedCube(), {65, 120, 0}, 30).cullBackFaces = false;
    auto& sphere = Shape(engine::gfx::BuiltinMesh(engine::gfx::PrimitiveType::Sphere), {25, 45, 0}, 30);
    sphere.material()->setColor(kYellow);
    Shape(PaintedCube(), {65, 45, 0}, 20, {35, 45, 0});
    Image shot = Draw();
    Keep(shot, "meshes");

    EXPECT_COLOR(At(shot, 25, 120), kRed);    // the near face hides the far one
    EXPECT_COLOR(At(shot, 65, 120), kGreen);  // without culling the far face, drawn later, is on top
    EXPECT_COLOR(At(shot, 25 + 10, 45), kYellow);
    EXPECT_COLOR(At(shot, 25 + 12, 45 + 12), Color::Black());  // outside the disc, inside its square
    // Turned, the cube's outline reaches beyond its unturned square of 20.
    EXPECT_FALSE(Near(At(shot, 65, 45), Color::Black()));
    EXPECT_FALSE(Near(At(shot, 65 + 12, 45), Color::Black()));
    EXPECT_COLOR(At(shot, 65 + 20, 45), Color::Black());
    EXPECT_GT(graphics->stats().triangles, 0);
}

TEST_F(MeshDrawTest, LinesAreBandsOfTheirWidthAndColoursWithMitredCorners) {
    PixelCamera();
    auto& line = scene().CreateObject("line").AddComponent<LineRenderer>([](LineRenderer& l) {
        l.width = 6;
        l.startColor = kRed;
        l.endColor = kBlue;
    });
    line.SetPositions(std::vector<glm::vec3>{{10, 20, 0}, {80, 20, 0}});
    Object& square = scene().CreateObject("square");
    square.setLocalPosition({20, 60, 0});
    auto& loop = square.AddComponent<LineRenderer>([](LineRenderer& l) {
        l.width = 4;
        l.loop = true;
        l.useWorldSpace = false;
    });
    loop.SetPositions(std::vector<glm::vec3>{{0, 0, 0}, {50, 0, 0}, {50, 50, 0}, {0, 50, 0}});
    Image shot = Draw();
    Keep(shot, "lines");

    const Color start = At(shot, 12, 20);
    const Color end = At(shot, 78, 20);
    EXPECT_GT(start.r, 0.9f);
    EXPECT_LT(start.b, 0.1f);
    EXPECT_GT(end.b, 0.9f);
    EXPECT_LT(end.r, 0.1f);
    EXPECT_GT(At(shot, 45, 22).b + At(shot, 45, 22).r, 0.9f);
    EXPECT_COLOR(At(shot, 45, 24), Color::Black());  // beyond half the width
    EXPECT_COLOR(At(shot, 20, 85), Color::White());  // the closing side of the loop
    EXPECT_COLOR(At(shot, 45, 85), Color::Black());
    EXPECT_COLOR(At(shot, 71, 111), Color::White());  // the outer tip of a mitred corner
}

TEST_F(MeshDrawTest, ACommandListDrawsARendererAsideAndBlitsItThroughAMaterial) {
    Camera& camera = PixelCamera(1 << 0, kBlue);
    // The quad is on a layer the camera does not see: only the list draws it.
    auto& quad = Shape(engine::gfx::BuiltinMesh(engine::gfx::PrimitiveType::Quad), {45, 80, 0}, 30, {0, 0, 0}, 3);
    graphics->shaders().Add("TestMask", kMaskShader);
    auto mask = Material::Create("TestMask");
    auto white = Material::Create("Sprite");

    const int id = PropertyToId("_OutlineTexture");
    auto list = std::make_shared<CommandList>("Outline");
    auto record = [&](bool visualise) {
        list->Clear();
        list->GetTemporaryRT(id, camera.pixelWidth(), camera.pixelHeight(), 24);
        list->SetRenderTarget(RenderTarget::Temporary(id));
        list->ClearRenderTarget(true, true, Color::Black());
        list->DrawRenderer(quad, white);
        list->SetRenderTarget(RenderTarget::Camera());
        list->Blit(RenderTarget::Temporary(id), RenderTarget::Camera(), visualise ? nullptr : mask);
        list->ReleaseTemporaryRT(id);
    };
    record(false);
    camera.AddCommandList(CameraEvent::AfterDrawing, list);
    EXPECT_EQ(camera.commandListCount(), 1);

    Image shot = Draw();
    Keep(shot, "command-list");
    EXPECT_COLOR(At(shot, 45, 80), kRed);
    EXPECT_COLOR(At(shot, 45 + 20, 80), kBlue);  // the camera's own picture shows around it

    record(true);  // the plain copy shows the texture itself, over everything
    shot = Draw();
    EXPECT_COLOR(At(shot, 45, 80), Color::White());
    EXPECT_COLOR(At(shot, 45 + 20, 80), Color::Black());

    engine::DestroyImmediate(quad.object());  // a renderer gone is passed over
    shot = Draw();
    EXPECT_COLOR(At(shot, 45, 80), Color::Black());

    camera.RemoveCommandList(CameraEvent::AfterDrawing, list);
    EXPECT_EQ(camera.commandListCount(), 0);
    EXPECT_COLOR(At(Draw(), 45, 80), kBlue);
}

TEST_F(MeshDrawTest, AListBeforeDrawingGoesUnderTheCamerasRenderers) {
    Camera& camera = PixelCamera(-1, kBlue);
    Shape(engine::gfx::BuiltinMesh(engine::gfx::PrimitiveType::Quad), {45, 80, 0}, 20);
    auto green = Texture::FromImage(Image(2, 2, kGreen));
    auto list = std::make_shared<CommandList>();
    list->Blit(RenderTarget::Texture(green), RenderTarget::Camera());
    camera.AddCommandList(CameraEvent::BeforeDrawing, list);
    Image shot = Draw();
    EXPECT_COLOR(At(shot, 45, 80), Color::White());
    EXPECT_COLOR(At(shot, 10, 10), kGreen);
}

}  // namespace
}  // namespace drawing
