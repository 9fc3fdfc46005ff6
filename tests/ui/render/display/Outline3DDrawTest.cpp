// Outlines drawn round registered renderers over a camera's image.
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/widgets/display/WidgetDrawing.h"
#include "ui/render/Outline3D.h"

namespace Tavik {
namespace {

using engine::Color;

/// A world camera (one unit is 100 pixels) on a dark blue ground, and cubes on its layer.
class Outline3DDrawTest : public engine::widgets::WidgetDrawTest {
protected:
    // The world camera draws this layer alone, so the cubes have to be put on it.
    static constexpr int kWorld = 8;

    void SetUp() override {
        WidgetDrawTest::SetUp();
        // The UI camera must not clear, or it would wipe the world camera's image that the tests
        // read.
        root->camera().clearFlags = engine::Camera::Clear::Nothing;
        engine::Object& o = engine->activeScene().CreateObject("world camera");
        o.setLocalPosition({0, 0, -10});
        camera = &o.AddComponent<engine::Camera>([](engine::Camera& c) {
            c.cullingMask = 1 << kWorld;
            c.backgroundColor = {0, 0, 0.5f, 1};
            // Half the visible height: 9.6 units at 100 pixels each fill a frame 960 pixels high.
            c.orthographicSize = 4.8f;
        });
        auto& materials = graphics->materials();
        // Inside the callback, outline is the parameter; the member of the same name is assigned
        // only once AddComponent returns.
        outline = &o.AddComponent<Outline3D>([&](Outline3D& outline) {
            outline.targetCamera = camera;
            outline.setMeshMaterial(materials.Find("Outline3D/Mask"));
            outline.setEffectMaterial(materials.Find("Outline3D/Effect"));
        });
    }

    // Places a cube one unit wide, 100 pixels on screen, with its center at the given point. Its
    // color is set through its own material, so the other cubes are not affected.
    engine::MeshRenderer& Cube(glm::vec2 at) {
        engine::Object& o = engine->activeScene().CreateObject("cube");
        o.setLayer(kWorld);
        o.setLocalPosition({at, 0});
        o.AddComponent<engine::MeshFilter>().setSharedMesh(engine::gfx::BuiltinMesh(engine::gfx::PrimitiveType::Cube));
        auto& r = o.AddComponent<engine::MeshRenderer>();
        r.material()->setColor({1, 0.5f, 0, 1});
        return r;
    }

    engine::Camera* camera = nullptr;
    Outline3D* outline = nullptr;
};

TEST_F(Outline3DDrawTest, OnlyRegisteredRenderersAreOutlined) {
    engine::MeshRenderer& left = Cube({-1.2f, 0});
    Cube({1.2f, 0});
    // Adding only changes the list; the rebuild after it records the drawing, and must come before
    // Frame().
    Outline3D::AddRenderer(left);
    Outline3D::Rebuild();
    const Color orange{1, 0.5f, 0, 1}, blue{0, 0, 0.5f, 1}, gold{1, 0.85f, 0.1f, 1};
    engine::gfx::Image image = Frame();
    // The left cube spans -170 to -70 pixels across; its outline lies just outside.
    EXPECT_PIXEL(image, glm::vec2(-120, 0), orange);
    // Two pixels outside each edge lies the outline: left of -170, right of -70 and above 50. At
    // -190, 20 pixels out, the background shows again, which limits its thickness.
    EXPECT_PIXEL(image, glm::vec2(-172, 0), gold);
    EXPECT_PIXEL(image, glm::vec2(-68, 0), gold);
    EXPECT_PIXEL(image, glm::vec2(-120, 52), gold);
    EXPECT_PIXEL(image, glm::vec2(-190, 0), blue);
    // The right cube is drawn plain.
    EXPECT_PIXEL(image, glm::vec2(120, 0), orange);
    // Two pixels outside the right cube's edge at 170, where an outline would show if it had one.
    EXPECT_PIXEL(image, glm::vec2(172, 0), blue);

    outline->visualizeRenderTarget = true;  // the silhouettes themselves
    // The list has not changed, so a plain Rebuild would record nothing; it has to be forced for
    // the new setting to show.
    Outline3D::Rebuild(true);
    engine::gfx::Image mask = Frame();
    EXPECT_PIXEL(mask, glm::vec2(-120, 0), Color(1, 1, 1, 1));
    EXPECT_PIXEL(mask, glm::vec2(120, 0), Color(0, 0, 0, 1));

    outline->visualizeRenderTarget = false;
    // Clearing does change the list, so the plain Rebuild is enough here and takes up the switched
    // setting as well.
    Outline3D::ClearAll();
    Outline3D::Rebuild();
    EXPECT_PIXEL(Frame(), glm::vec2(-172, 0), blue);
}

}  // namespace
}  // namespace Tavik
