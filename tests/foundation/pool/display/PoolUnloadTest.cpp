// Clearing a pool with unloading lets go of the textures that nothing shows any more.
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/GraphicsComponents.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/display/Drawing.h"
#include "foundation/pool/ObjectPool.h"

namespace {

using Tavik::ObjectPool;

class PoolUnloadTest : public drawing::DrawingTest {
protected:
    engine::ManualClock clock;
    engine::Engine engine{clock};

    // The sprite is set on the template, so copies made from it later show the panel too.
    engine::Object& Template(const char* name) {
        engine::Object& prefab = engine.templateScene().CreateObject(name);
        prefab.AddComponent<engine::SpriteRenderer>().setSprite("ui/panel");
        return prefab;
    }
};

TEST_F(PoolUnloadTest, ClearingWithUnloadReleasesTexturesThatNothingShows) {
    engine::gfx::RegisterGraphicsComponents(engine::ComponentTypes::Shared());
    const auto atlas = engine::gfx::AtlasLibrary::Shared().Find("ui");
    engine::Object& gem = Template("Gem");
    engine::Object& stone = Template("Stone");
    ASSERT_TRUE(atlas->texture());
    ObjectPool::CreatePool(gem, 2);
    ObjectPool::Spawn(gem);
    ObjectPool::CreatePool(stone, 1);
    // The templates must stop showing the panel themselves, or they would keep its texture in use.
    // From here on only the copies hold it: two of gem, one of them spawned, and one parked stone.
    gem.GetComponent<engine::SpriteRenderer>()->clearSprite();
    stone.GetComponent<engine::SpriteRenderer>()->clearSprite();

    ObjectPool::ClearPool(gem, true);
    EXPECT_TRUE(atlas->texture()) << "the parked stone still shows it";
    ObjectPool::ClearPool(stone, false);
    // A frame is run before the check, so that a release that merely came late would be noticed.
    engine.RunFrames(clock, 1);
    EXPECT_TRUE(atlas->texture()) << "clearing without unloading releases nothing";

    // The copies destroyed by the clearing itself count as gone.
    stone.GetComponent<engine::SpriteRenderer>()->setSprite("ui/panel");
    // The order matters: the copy has to be made while the template shows the panel, and the
    // template cleared before the pool is. That leaves the parked copy as the last one showing it.
    ObjectPool::CreatePool(stone, 1);
    stone.GetComponent<engine::SpriteRenderer>()->clearSprite();
    ObjectPool::ClearPool(stone, true);
    EXPECT_FALSE(atlas->texture());

    // A renderer that shows the picture again loads it again.
    auto& shown = engine.activeScene().CreateObject("Shown").AddComponent<engine::SpriteRenderer>();
    shown.setSprite("ui/panel");
    // The texture is looked at only after the renderer has been submitted for drawing.
    shown.Submit(graphics->batcher(), PixelView());
    EXPECT_TRUE(atlas->texture());
}

}  // namespace
