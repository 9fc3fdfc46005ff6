/*
 * Feeds small index texts to AtlasIndex::Parse and checks what can be read back or which error
 * comes out. Parse turns the text into settings and sprites, Find and Get read a sprite's lists of
 * numbers, and Atlas::FromIndex builds sprites with their measures worked out. Bad input surfaces
 * as GraphicsError at one of these stages. The second argument of Parse is a label for messages,
 * so no file of that name is needed.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/AtlasIndex.h"
#include "engine/graphics/Image.h"

namespace engine::gfx {
namespace {

TEST(AtlasIndex, ReadsSettingsAndOneSpriteALine) {
    AtlasIndex index = AtlasIndex::Parse(
        "# made by hand\n"
        "texture: ui.png\n"
        "size: [256, 128]\n"
        "pixelsPerUnit: 64\n"
        "\n"
        "sprites:\n"
        "  panel: {rect: [0, 0, 64, 64], border: [24, 20, 24, 28]}   # sliced\n"
        "  dot: {rect: [70, 2, 8, 8], pivot: [0.5, 0]}\n",
        "ui.yaml");
    EXPECT_EQ(index.settings.at("texture"), "ui.png");
    EXPECT_EQ(index.Numbers("size", 2), (std::vector<float>{256, 128}));
    EXPECT_EQ(index.Number("pixelsPerUnit", 100), 64);
    // scale is not in the text, so the default 1 comes back; pixelsPerUnit is, so its default of
    // 100 is ignored.
    EXPECT_EQ(index.Number("scale", 1), 1);
    ASSERT_EQ(index.sprites.size(), 2u);
    EXPECT_EQ(index.Find("panel")->Get("border", 4), (std::vector<float>{24, 20, 24, 28}));
    EXPECT_EQ(index.Find("dot")->Get("pivot", 2), (std::vector<float>{0.5f, 0}));
    EXPECT_EQ(index.Find("dot")->Get("border", 4, {0, 0, 0, 0}), (std::vector<float>{0, 0, 0, 0}));
    // An unknown name gives a null pointer and no exception, so a caller that uses the result at
    // once must know that the sprite exists.
    EXPECT_EQ(index.Find("none"), nullptr);
}

TEST(AtlasIndex, NamesTheLineOfWhatItCannotRead) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"texture: a.png\nsprites:\n  a: rect: [1, 2]\n", "x.yaml:3:"},
        {"sprites:\n  a: {rect: [1, two, 3, 4]}\n", "x.yaml:2: 'two' is not a number"},
        {"sprites:\n  a: {rect: [1, 2, 3, 4]}\n  a: {rect: [5, 6, 7, 8]}\n", "x.yaml:3: sprite 'a' is listed twice"},
        {"  a: {rect: [1, 2, 3, 4]}\n", "x.yaml:1: indented line outside sprites:"},
        {"texture\n", "x.yaml:1: expected 'key: value'"},
    };
    for (const Case& c : cases) {
        try {
            AtlasIndex::Parse(c.text, "x.yaml");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const GraphicsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(AtlasIndex, AListOfTheWrongLengthIsAnError) {
    // Parse accepts the list of three, and the length is checked only in Get, whose caller says
    // how many numbers it needs.
    AtlasIndex index = AtlasIndex::Parse("sprites:\n  a: {border: [1, 2, 3]}\n", "x.yaml");
    EXPECT_THROW(index.Find("a")->Get("border", 4), GraphicsError);
}

TEST(AtlasIndex, ASpritesCoverIsReadAndOneThatDoesNotFitNamed) {
    const char* head = "size: [64, 64]\nsprites:\n";
    auto atlas = [&](const std::string& line) {
        return Atlas::FromIndex(AtlasIndex::Parse(head + line, "x.yaml"), nullptr, "x");
    };
    auto ring = atlas("  ring: {rect: [0, 0, 32, 16], cover: [0, 0, 8, 16, 24, 0, 8, 16]}\n");
    const Sprite* s = ring->Find("ring");
    ASSERT_TRUE(s->cover);
    // The eight numbers are two rectangles, (0, 0, 8, 16) and (24, 0, 8, 16), and each gives four
    // entries.
    EXPECT_EQ(s->cover->size(), 2u * 4);
    EXPECT_FALSE(atlas("  dot: {rect: [0, 0, 8, 8]}\n")->Find("dot")->cover);
    // The second cover starts at 4 and is 5 wide, so it ends at 9, one past the sprite's width of
    // 8. The third has no width and is refused with the same message.
    const std::pair<const char*, const char*> faults[] = {
        {"  a: {rect: [0, 0, 8, 8], cover: [0, 0, 8]}\n", "x.yaml:3: sprite 'a': cover needs four numbers"},
        {"  a: {rect: [0, 0, 8, 8], cover: [4, 0, 5, 8]}\n", "x.yaml:3: sprite 'a': a cover rectangle lies outside"},
        {"  a: {rect: [0, 0, 8, 8], cover: [0, 0, 0, 8]}\n", "x.yaml:3: sprite 'a': a cover rectangle lies outside"},
    };
    for (const auto& [line, message] : faults) {
        try {
            atlas(line);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const GraphicsError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(AtlasIndex, ASpriteMayBeBakedAtADensityOfItsOwn) {
    AtlasIndex index = AtlasIndex::Parse(
        "size: [512, 256]\n"
        "pixelsPerUnit: 100\n"
        "sprites:\n"
        "  ball: {rect: [0, 0, 100, 100]}\n"
        "  arena: {rect: [100, 0, 400, 200], pixelsPerUnit: 160, pivot: [0.5, 0]}\n",
        "game.yaml");
    EXPECT_EQ(index.Find("arena")->Get("pixelsPerUnit", 1), (std::vector<float>{160}));
    std::shared_ptr<Atlas> atlas = Atlas::FromIndex(index, nullptr, "game");
    EXPECT_EQ(atlas->Find("ball")->pixelsPerUnit, 100);
    EXPECT_EQ(atlas->Find("arena")->pixelsPerUnit, 160);
    // The sprite's own density wins over the atlas's 100: 400 by 200 pixels at 160 a unit are 2.5
    // by 1.25 units.
    EXPECT_EQ(atlas->Find("arena")->unitSize(), glm::vec2(2.5f, 1.25f));
    EXPECT_EQ(atlas->Find("arena")->pivot, glm::vec2(0.5f, 0));

    // The faults are a density of zero, two numbers without brackets, and a missing comma between
    // entries.
    for (const char* bad : {"  a: {rect: [0, 0, 8, 8], pixelsPerUnit: 0}\n", "  a: {rect: [0, 0, 8, 8], scale: 2 3}\n",
                            "  a: {rect: [0, 0, 8, 8] pivot: [0, 0]}\n"}) {
        EXPECT_THROW(
            Atlas::FromIndex(AtlasIndex::Parse(std::string("size: [8, 8]\nsprites:\n") + bad, "x.yaml"), nullptr, "x"),
            GraphicsError)
            << bad;
    }
}

}  // namespace
}  // namespace engine::gfx
