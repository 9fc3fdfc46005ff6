// The outline renderer's list of renderers and when its drawing is recorded again.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "ui/render/Outline3D.h"

namespace Tavik {
namespace {

using engine::gfx::CameraEvent;

// The static functions of Outline3D work on instance(), the enabled outline, and report by their
// result whether they did anything. The recorded work is judged by the number of commands in the
// buffer.
class Outline3DTest : public EngineTest {
protected:
    // Camera and materials are set in the callback because the first recording is already there
    // when AddComponent returns; set afterwards, they would miss it. Without materials the outline
    // still gets its buffer, but an empty one.
    Outline3D& Outline(bool withMaterials = true) {
        engine::Object& o = scene().CreateObject("camera");
        camera = &o.AddComponent<engine::Camera>();
        return o.AddComponent<Outline3D>([&](Outline3D& outline) {
            outline.targetCamera = camera;
            if (withMaterials) {
                outline.setMeshMaterial(engine::gfx::Material::Create("TAVIK/MobileWhite"));
                outline.setEffectMaterial(engine::gfx::Material::Create("Outline3D"));
            }
        });
    }
    // Each call makes a new object, so two calls give two distinct renderers.
    engine::SpriteRenderer& Renderer() { return scene().CreateObject("piece").AddComponent<engine::SpriteRenderer>(); }
    /// The recorded commands besides the draws of the renderers.
    static constexpr std::size_t kFrame = 6;

    engine::Camera* camera = nullptr;
};

TEST_F(Outline3DTest, NothingIsRememberedWithoutAnEnabledOutline) {
    // With no outline enabled, even a forced rebuild returns false. The renderer offered here is
    // not kept for later either: the outline made afterwards starts with an empty list.
    engine::SpriteRenderer& r = Renderer();
    EXPECT_FALSE(Outline3D::AddRenderer(r));
    EXPECT_FALSE(Outline3D::RemoveRenderer(r));
    EXPECT_FALSE(Outline3D::ClearAll());
    EXPECT_FALSE(Outline3D::Rebuild(true));
    Outline3D& outline = Outline();
    EXPECT_EQ(Outline3D::instance(), &outline);
    EXPECT_TRUE(outline.targets().empty());
}

TEST_F(Outline3DTest, RenderersAreListedOnceAndDrawnAfterTheNextRebuild) {
    Outline3D& outline = Outline();
    ASSERT_TRUE(outline.commandBuffer());
    EXPECT_EQ(outline.commandBuffer()->name(), "Outline3D Render");
    ASSERT_EQ(camera->GetCommandLists(Outline3D::CameraEventTarget).size(), 1u);
    EXPECT_EQ(outline.commandBuffer()->size(), kFrame);

    engine::SpriteRenderer& a = Renderer();
    engine::SpriteRenderer& b = Renderer();
    EXPECT_TRUE(Outline3D::AddRenderer(a));
    // A duplicate is refused with false; otherwise the count after the rebuild would be kFrame +
    // 3.
    EXPECT_FALSE(Outline3D::AddRenderer(a));
    EXPECT_TRUE(Outline3D::AddRenderer(b));
    EXPECT_TRUE(outline.isDirty());
    EXPECT_EQ(outline.commandBuffer()->size(), kFrame);  // not until the rebuild
    // True because the list changed. The next plain call finds nothing new and returns false,
    // while passing true records again regardless.
    EXPECT_TRUE(Outline3D::Rebuild());
    EXPECT_EQ(outline.commandBuffer()->size(), kFrame + 2);
    EXPECT_FALSE(Outline3D::Rebuild());
    EXPECT_TRUE(Outline3D::Rebuild(true));

    engine::DestroyImmediate(a.object());  // skipped at the next build
    EXPECT_TRUE(Outline3D::Rebuild(true));
    EXPECT_EQ(outline.commandBuffer()->size(), kFrame + 1);
    EXPECT_TRUE(Outline3D::RemoveRenderer(b));
    EXPECT_FALSE(Outline3D::RemoveRenderer(b));
    // Nothing is left to clear: b was just removed, and the entry of the destroyed a must not
    // count.
    EXPECT_FALSE(Outline3D::ClearAll());
}

TEST_F(Outline3DTest, WithoutBothMaterialsTheListExistsButDrawsNothing) {
    Outline3D& outline = Outline(false);
    Outline3D::AddRenderer(Renderer());
    // The rebuild still reports true, since the list changed, although nothing can be recorded
    // without materials.
    EXPECT_TRUE(Outline3D::Rebuild());
    ASSERT_TRUE(outline.commandBuffer());
    EXPECT_TRUE(outline.commandBuffer()->empty());
    // One of the two materials is not enough; the buffer stays empty even after a forced rebuild.
    outline.setMeshMaterial(engine::gfx::Material::Create("TAVIK/MobileWhite"));
    Outline3D::Rebuild(true);
    EXPECT_TRUE(outline.commandBuffer()->empty());
}

TEST_F(Outline3DTest, DisablingTakesTheDrawingOffTheCamera) {
    Outline3D& outline = Outline();
    // Disabling gives up the instance, the buffer and the camera's command list together. Enabling
    // again must add exactly one list; a second would draw the outline twice.
    outline.setEnabled(false);
    EXPECT_EQ(Outline3D::instance(), nullptr);
    EXPECT_TRUE(camera->GetCommandLists(CameraEvent::AfterDrawing).empty());
    EXPECT_FALSE(outline.commandBuffer());
    outline.setEnabled(true);
    EXPECT_EQ(camera->GetCommandLists(CameraEvent::AfterDrawing).size(), 1u);

    outline.targetCamera = nullptr;  // changed settings: the camera on its own object
    // Called by hand to stand for an edit of the settings. With no target set, it falls back to
    // the camera beside it, and the count of one shows that the old list is not left on the camera
    // next to the new one.
    outline.OnValidate();
    EXPECT_EQ(outline.targetCamera.TryGet(), camera);
    EXPECT_EQ(camera->GetCommandLists(CameraEvent::AfterDrawing).size(), 1u);
    EXPECT_EQ(outline.textureId(), engine::gfx::PropertyToId("_OutlineTexture"));
}

}  // namespace
}  // namespace Tavik
