// Cameras and sprites as the game uses them without a window: conversions that follow the
// object, the camera lists, and sprite measures read from the baked atlas index alone.
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/EngineFixture.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(EngineTest, CameraConvertsFromItsObjectsPlaceOnTheScreen) {
    Object& o = scene().CreateObject("camera");
    o.setLocalPosition({2, 1, -10});
    auto& camera = o.AddComponent<Camera>([](Camera& c) { c.orthographicSize = 4.8f; });
    ASSERT_EQ(Screen::size(), glm::ivec2(540, 960));
    // The camera stands at (2, 1), so this point falls in the middle of the 540 by 960 screen. The
    // third number is the distance in front of the camera: 0 minus -10.
    ExpectNear(camera.WorldToScreenPoint({2, 1, 0}), {270, 480, 10});
    // orthographicSize is half the visible height, 4.8 units; half the width follows from the
    // aspect, 4.8 * 540 / 960 = 2.7.
    ExpectNear(camera.ScreenToWorldPoint({540, 960, 10}), {2 + 2.7f, 1 + 4.8f, 0});

    // Turned a quarter about z: the screen's up is the world's -x.
    o.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 1, 10}), {2 - 4.8f, 1, 0});

    // The rectangle is a share of the screen: half the width is 270 pixels, and the aspect is
    // taken from that part and not from the full 540.
    camera.setRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera.pixelWidth(), 270);
    EXPECT_FLOAT_EQ(camera.aspect(), 270.0f / 960.0f);
}

TEST_F(EngineTest, CameraListsFollowDepthEnablingAndTags) {
    auto make = [&](const char* name, float depth, int mask) -> Camera& {
        Object& o = scene().CreateObject(name);
        return o.AddComponent<Camera>([=](Camera& c) {
            c.depth = depth;
            c.cullingMask = mask;
        });
    };
    // ui and overlay share both depth and layer, so depth alone cannot order them, and the list
    // then has them in order of creation. world takes in every layer except 5.
    Camera& ui = make("ui", 5, 1 << 5);
    Camera& world = make("world", -1, ~(1 << 5));
    Camera& overlay = make("overlay", 5, 1 << 5);
    // With three cameras present there is still no main one until one of them carries the tag.
    EXPECT_EQ(Camera::main(), nullptr);
    world.object().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &world);

    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&world, &ui, &overlay}));
    EXPECT_EQ(Camera::FindForLayer(5), &overlay);  // the last to draw that layer
    EXPECT_EQ(Camera::FindForLayer(0), &world);

    overlay.setEnabled(false);
    EXPECT_EQ(Camera::FindForLayer(5), &ui);
    // world keeps its tag; being inactive is enough to drop it from both main() and the list.
    world.object().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&ui}));
}

// Hands every asset slot it meets to the test, as content loading would.
struct SlotCatcher : Fields {
    // The slots are used after Describe has returned, through path and resolve, so the component
    // they came from must still exist then.
    std::vector<AssetSlot> slots;
    // The overloads for other kinds of field do nothing, so Describe can run through the whole
    // component while only its assets are kept.
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, int&) override {}
    void Field(std::string_view, std::int64_t&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, double&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, glm::vec2&) override {}
    void Field(std::string_view, glm::vec3&) override {}
    void Field(std::string_view, glm::vec4&) override {}
    void Field(std::string_view, glm::quat&) override {}
    void Field(std::string_view, Color&) override {}
    void Field(std::string_view, IntegerSlot) override {}
    void Field(std::string_view, RefSlot) override {}
    void Field(std::string_view, ListSlot) override {}
    void Field(std::string_view, StructSlot) override {}
    void Field(std::string_view, AssetSlot slot) override { slots.push_back(std::move(slot)); }
};

TEST_F(EngineTest, SpriteRendererMeasuresAtlasSpritesWithoutAWindow) {
    Object& o = scene().CreateObject("panel");
    o.setLocalScale({2, 3, 1});
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.setSprite("ui/panel");
    ASSERT_NE(sprite.sprite(), nullptr);
    EXPECT_EQ(sprite.sprite()->rect.width, 96);
    EXPECT_EQ(sprite.sprite()->pixelsPerUnit, 100);
    EXPECT_EQ(sprite.sprite()->border, glm::vec4(32, 32, 32, 32));
    // 96 pixels at 100 a unit are 0.96 units, then multiplied by the object's scale of 2 and 3.
    ExpectNear(sprite.boundsSize(), {0.96f * 2, 0.96f * 3, 0});

    // Sliced drawing takes its measure from size and not from the sprite's pixels: 4 by 1, scaled
    // to 8 by 3.
    sprite.drawMode = gfx::SpriteDrawMode::Sliced;
    sprite.size = {4, 1};
    ExpectNear(sprite.boundsSize(), {8, 3, 0});

    // A failed setSprite leaves the renderer as it was, so the path still names the earlier
    // sprite.
    EXPECT_THROW(sprite.setSprite("ui/no-such-sprite"), gfx::GraphicsError);
    EXPECT_EQ(sprite.spritePath(), "ui/panel");

    // A material of its own keeps its values with nothing to draw with.
    sprite.material()->SetFloat("_FlashAmount", 0.5f);
    EXPECT_EQ(sprite.material()->GetFloat("_FlashAmount"), 0.5f);
    EXPECT_EQ(sprite.sharedMaterial(), sprite.material());
}

TEST_F(EngineTest, ContentNamingAMissingSpriteIsRefused) {
    Object& o = scene().CreateObject("s");
    auto& sprite = o.AddComponent<SpriteRenderer>();
    SlotCatcher catcher;
    sprite.Describe(catcher);
    auto found =
        std::find_if(catcher.slots.begin(), catcher.slots.end(), [](const AssetSlot& s) { return s.kind == "sprite"; });
    ASSERT_NE(found, catcher.slots.end());
    AssetSlot& slot = *found;
    // resolve looks at the path as it stands at the call, so the name is written into the slot
    // first and the result tells whether it was accepted.
    for (const char* path : {"ui/circle", ""}) {
        *slot.path = path;
        EXPECT_TRUE(slot.resolve()) << path;
    }
    EXPECT_EQ(sprite.sprite(), nullptr);  // the empty name cleared it
    // An unknown sprite in a known atlas, an unknown atlas, and a name without an atlas part are
    // refused by a false result, where setSprite throws.
    for (const char* path : {"ui/square", "nothing/circle", "circle"}) {
        *slot.path = path;
        EXPECT_FALSE(slot.resolve()) << path;
    }
}

}  // namespace
}  // namespace engine
