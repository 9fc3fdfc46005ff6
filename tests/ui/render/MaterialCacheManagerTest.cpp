// Swapping an object's renderers to a clone on another shader and back.
#include <memory>

#include "engine/core/EngineFixture.h"
#include "engine/core/Object.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "ui/render/MaterialCacheManager.h"
#include "ui/render/MaterialExtension.h"

namespace Tavik {
namespace {

using engine::gfx::Material;

// The manager is reached through instance(), while the material and the objects are made anew for
// each test. Pointer comparisons matter here: they tell a reused clone from an equal but new one.
class MaterialCacheManagerTest : public EngineTest {
protected:
    /// A coin of two sprites sharing one material.
    engine::Object& Coin() {
        // The second sprite sits on a child, so a swap asked for on the coin has to reach
        // renderers further down.
        engine::Object& coin = scene().CreateObject("coin");
        engine::Object& shine = scene().CreateObject("shine", &coin);
        coin.AddComponent<engine::SpriteRenderer>().setSharedMaterial(shared);
        shine.AddComponent<engine::SpriteRenderer>().setSharedMaterial(shared);
        return coin;
    }
    static std::shared_ptr<Material> Drawn(engine::Object& o) {
        return o.GetComponent<engine::SpriteRenderer>()->sharedMaterial();
    }
    static engine::Object& Shine(engine::Object& coin) { return *coin.FindChild("shine"); }

    std::shared_ptr<Material> shared = Material::Create("Sprite");
    MaterialCacheManager& cache = MaterialCacheManager::instance();
};

TEST_F(MaterialCacheManagerTest, OneCloneServesAllRenderersAndAnotherShaderReplacesIt) {
    EXPECT_EQ(cache.object().name(), "_MaterialCacheManager");
    // Named before the swap, because the clone's name is built from the origin's name plus
    // "_Clone".
    shared->setName("Coin");
    engine::Object& coin = Coin();
    cache.SetGray(coin);
    const std::shared_ptr<Material> gray = cache.CloneOf(coin);
    ASSERT_TRUE(gray);
    EXPECT_EQ(gray->shader()->name(), MaterialCacheManager::SHADER_GRAY_SCALE_VERT);
    EXPECT_EQ(gray->name(), "Coin_Clone");
    EXPECT_EQ(Drawn(coin), gray);
    EXPECT_EQ(Drawn(Shine(coin)), gray);
    // The same shader again keeps the existing clone; a different one, as with the tint below,
    // makes a new clone.
    cache.SetGray(coin);
    EXPECT_EQ(cache.CloneOf(coin), gray);

    cache.SetTint(coin, {1, 0.5f, 0, 1});
    const std::shared_ptr<Material> tint = cache.CloneOf(coin);
    EXPECT_NE(tint, gray);
    EXPECT_EQ(tint->shader()->name(), MaterialCacheManager::SHADER_TINT);
    EXPECT_EQ(tint->color(), (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(Drawn(Shine(coin)), tint);
    EXPECT_EQ(gray.use_count(), 1);  // only this test holds the grey one now

    // One number fills red, green and blue, so 0.25 gives {0.25, 0.25, 0.25} with alpha 1.
    cache.SetBrightness(coin, 0.25f);
    EXPECT_EQ(cache.CloneOf(coin)->color(), (engine::Color{0.25f, 0.25f, 0.25f, 1}));
    cache.SetWhite(coin, 0.5f);
    EXPECT_EQ(cache.CloneOf(coin)->color().a, 0.5f);

    // Reverting gives the first material back, not the clone before, although four different looks
    // were applied in a row.
    cache.RevertMaterial(coin);
    EXPECT_FALSE(cache.IsRegistered(coin));
    EXPECT_EQ(Drawn(coin), shared);
    EXPECT_EQ(Drawn(Shine(coin)), shared);
}

TEST_F(MaterialCacheManagerTest, FullAlphaShowsTheOriginButKeepsTheClone) {
    engine::Object& coin = Coin();
    // An object not yet registered gets the grey alpha shader when only its alpha is set.
    cache.SetAlpha(coin, 0.5f);
    const std::shared_ptr<Material> faded = cache.CloneOf(coin);
    EXPECT_EQ(faded->shader()->name(), MaterialCacheManager::SHADER_GRAY_ALPHA);
    EXPECT_EQ(Drawn(coin), faded);
    // At alpha 1 the renderers return to the shared material, but the object stays registered. The
    // later 0.2 therefore finds the same clone again and only changes its alpha.
    cache.SetAlpha(coin, 1);
    EXPECT_EQ(Drawn(coin), shared);
    EXPECT_EQ(cache.CloneOf(coin), faded);
    cache.SetAlpha(coin, 0.2f);
    EXPECT_EQ(Drawn(coin), faded);
    EXPECT_EQ(faded->color().a, 0.2f);

    // A tinted object takes the alpha on its tint.
    cache.SetTint(coin, {0, 1, 0, 1});
    // Only the fourth component changes: {0, 1, 0, 1} becomes {0, 1, 0, 0.4}. Switching to the
    // grey alpha shader would lose the tint.
    cache.SetAlpha(coin, 0.4f);
    EXPECT_EQ(cache.CloneOf(coin)->shader()->name(), MaterialCacheManager::SHADER_TINT);
    EXPECT_EQ(cache.CloneOf(coin)->color(), (engine::Color{0, 1, 0, 0.4f}));
}

TEST_F(MaterialCacheManagerTest, ObjectsWithoutRenderersOrAliveNoMoreAreLeftAlone) {
    engine::Object& empty = scene().CreateObject("empty");
    cache.SetGray(empty);
    cache.SetAlpha(empty, 0.5f);
    EXPECT_FALSE(cache.IsRegistered(empty));
    engine::Object& hidden = Coin();
    // Both sprites exist, but on an inactive object they do not count, so the tint registers
    // nothing.
    hidden.setActive(false);
    cache.SetTint(hidden, {1, 0, 0, 1});
    EXPECT_FALSE(cache.IsRegistered(hidden));

    cache.RevertMaterial(empty);  // not registered: nothing
    engine::Object& coin = Coin();
    cache.SetGray(coin);
    // The plain reference is unusable after DestroyImmediate. The Ref can still be handed to the
    // manager, which must drop the entry without touching the dead renderers.
    engine::Ref<engine::Object> gone(coin);
    engine::DestroyImmediate(coin);
    cache.RevertMaterial(gone);
    EXPECT_FALSE(cache.IsRegistered(gone));
}

// Works on a bare Material without the manager. Alpha leaves red, green and blue alone, and
// brightness leaves alpha alone: the 0.5 set second is still there after brightness writes 0.9 to
// the other three.
TEST(MaterialExtensionTest, ColoursAlphaAndBrightnessGoToTheMainColour) {
    Material m(engine::gfx::Shader::Find("Sprite"));
    MaterialExtension::SetColor(m, {0.2f, 0.4f, 0.6f, 0.8f});
    MaterialExtension::SetAlpha(m, 0.5f);
    EXPECT_EQ(m.color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    MaterialExtension::SetBrightness(m, 0.9f);
    EXPECT_EQ(m.color(), (engine::Color{0.9f, 0.9f, 0.9f, 0.5f}));
}

}  // namespace
}  // namespace Tavik
