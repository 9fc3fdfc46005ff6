// The flash's fade, a sprite's pixel size, and the outline material swap.
#include <memory>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Object.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "ui/render/SpriteFlash.h"
#include "ui/render/SpriteObject.h"
#include "ui/render/SpriteOutlineDetail.h"

namespace Tavik {
namespace {

using engine::gfx::Material;

class SpriteEffectsTest : public EngineTest {
protected:
    // Runs before any test creates a sprite, as the pixel sizes checked below come from the real
    // content.
    SpriteEffectsTest() { engine::Resources::SetRoot(GORPY_CONTENT_DIR); }

    engine::SpriteRenderer& Sprite(const char* sprite = "ui/field") {
        engine::Object& o = scene().CreateObject("sprite");
        return o.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) { r.setSprite(sprite); });
    }
    // Reads the flash's own material; a renderer sharing the original would not show the amount.
    static float Amount(const SpriteFlash& flash) { return flash.material()->GetFloat("_FlashAmount"); }
};

TEST_F(SpriteEffectsTest, AFlashFadesOutOverItsDurationOnTheSpritesOwnMaterial) {
    std::shared_ptr<Material> shared = Material::Create("SpriteEffect");
    engine::SpriteRenderer& a = Sprite();
    engine::SpriteRenderer& b = Sprite();
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);
    // Color and duration are set in the callback, before the component first runs.
    auto& flash = a.object().AddComponent<SpriteFlash>([](SpriteFlash& f) {
        f.color = {1, 0, 0, 1};
        f.duration = 0.2f;
    });
    // The flash works on a material of its own, so that b, which shares the original, does not
    // flash along.
    EXPECT_NE(flash.material(), shared);
    EXPECT_EQ(b.sharedMaterial(), shared);
    // Also makes 0.15 seconds the latest frame time, which the first step of Flash() below uses.
    Frames(1, 0.15);
    EXPECT_EQ(flash.material()->GetColor("_FlashColor"), engine::Color(1, 0, 0, 1));

    std::vector<float> amounts;
    // Flash() takes its first step at once. A step is 0.15 / 0.2 = 0.75 of the duration: 1 - 0.75
    // = 0.25, then 0.25 - 0.75 = -0.5, as the amount is not clamped. The step after that finds the
    // time used up and ends the flash at 0.
    flash.Flash();
    amounts.push_back(Amount(flash));
    for (int i = 0; i < 3; ++i) {
        Frames(1, 0.15);
        amounts.push_back(Amount(flash));
    }
    ASSERT_EQ(amounts.size(), 4u);
    EXPECT_NEAR(amounts[0], 0.25f, 1e-5);
    EXPECT_NEAR(amounts[1], -0.5f, 1e-5);
    EXPECT_EQ(amounts[2], 0);
    EXPECT_FALSE(flash.isFlashing());
    EXPECT_EQ(shared->GetFloat("_FlashAmount"), 0);  // the other sprite never flashed

    // One frame into the second flash the amount would be -0.5. Calling Flash() again starts from
    // 1 and gives 0.25, so two flashes do not run side by side.
    flash.Flash();
    Frames(1, 0.15);
    flash.Flash();  // starts over
    EXPECT_NEAR(Amount(flash), 0.25f, 1e-5);
    EXPECT_TRUE(flash.isFlashing());
}

TEST_F(SpriteEffectsTest, AFlashOfNoDurationEndsAtOnce) {
    // With no duration there is nothing to divide by: the flash must end within the call, without
    // a frame, and leave the amount at 0.
    auto& flash = Sprite().object().AddComponent<SpriteFlash>([](SpriteFlash& f) { f.duration = 0; });
    flash.Flash();
    EXPECT_EQ(Amount(flash), 0);
    EXPECT_FALSE(flash.isFlashing());
}

TEST_F(SpriteEffectsTest, ASpriteObjectSizesItsSpriteInPixels) {
    engine::SpriteRenderer& r = Sprite("ui/field");  // 64 pixels wide, 100 a unit
    auto& s = r.object().AddComponent<SpriteObject>();
    EXPECT_EQ(s.PPU(), 100);
    EXPECT_FLOAT_EQ(s.UPP(), 0.01f);
    EXPECT_EQ(s.pixelSize, glm::vec2(64, 64));
    EXPECT_EQ(s.unitSize, glm::vec2(0.64f, 0.64f));

    // The scale is the wanted size over the sprite's own: 128 / 64 = 2, on all three axes. The
    // radius is half the size, so setRadius(16) means 32 pixels and a scale of 0.5.
    s.setSize(128);
    EXPECT_EQ(r.object().localScale(), glm::vec3(2, 2, 2));
    EXPECT_EQ(s.radius(), 64);
    s.setRadius(16);
    EXPECT_EQ(r.object().localScale(), glm::vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(s.size(), 32);

    // The position goes in as units and comes out as pixels: 1.5 * 100 = 150 and -0.25 * 100 =
    // -25.
    s.setPosition({1.5f, -0.25f, 0});
    EXPECT_FLOAT_EQ(s.x(), 150);
    EXPECT_FLOAT_EQ(s.y(), -25);
    s.SetColor({0, 1, 0, 1});
    EXPECT_EQ(r.color, engine::Color(0, 1, 0, 1));
    // Destruction is only marked here, so the object can still be asked about it on the next line.
    s.Dispose();
    EXPECT_TRUE(r.object().IsBeingDestroyed());
}

TEST_F(SpriteEffectsTest, AnOutlineSwapsInTheSharedMaterialAndGivesTheOwnOneBack) {
    std::shared_ptr<Material> own = Material::Create("Sprite");
    engine::SpriteRenderer& a = Sprite();
    engine::SpriteRenderer& b = Sprite();
    a.setSharedMaterial(own);
    // The renderer must be set in the callback, because the material is swapped as soon as the
    // component is enabled.
    auto outline = [](engine::SpriteRenderer& r, float size, engine::Color color) -> SpriteOutlineDetail& {
        return r.object().AddComponent<SpriteOutlineDetail>([&](SpriteOutlineDetail& o) {
            o.spriteRenderer = &r;
            o.outlineSize = size;
            o.color = color;
        });
    };
    SpriteOutlineDetail& first = outline(a, 2, {1, 0, 0, 1});
    outline(b, 3, {0, 0, 1, 1});
    // One material serves both sprites. Size and color differ per sprite, so they live in each
    // renderer's property block and not in the material.
    const std::shared_ptr<Material> shared = SpriteOutlineDetail::DEFAULT_MATERIAL();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->shader()->name(), "SpriteOutline");
    EXPECT_EQ(a.sharedMaterial(), shared);
    EXPECT_EQ(b.sharedMaterial(), shared);

    engine::gfx::PropertyBlock block;
    a.GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_OutlineSize"), 2);
    EXPECT_EQ(block.GetColor("_OutlineColor"), engine::Color(1, 0, 0, 1));
    // The block is reused: reading b replaces the values read from a.
    b.GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_OutlineSize"), 3);

    first.setEnabled(false);
    EXPECT_EQ(a.sharedMaterial(), own);
    // A second round proves that the own material is remembered anew. Had the outline material
    // been stored as the previous one, disabling could not give the own one back.
    first.setEnabled(true);
    EXPECT_EQ(a.sharedMaterial(), shared);
    EXPECT_EQ(first.previousMaterial(), own);
    first.setEnabled(false);
    EXPECT_EQ(a.sharedMaterial(), own);

    // The component is disabled by now, yet the new size still reaches the renderer's property
    // block.
    first.UpdateOutline(5);
    a.GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_OutlineSize"), 5);
}

}  // namespace
}  // namespace Tavik
