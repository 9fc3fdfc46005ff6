/*
 * Checks the crop and placement arithmetic of screen shots on plain numbers and small images, then
 * sends reports and log lines through DebugControl to a local server and reads back what arrived.
 * Posts progress while frames run, so the tests wait on a callback or on the server's hit count
 * before they look. Where no callback is expected, they run some extra frames and check that the
 * count of answers has not moved.
 */
#include "engine/core/Object.h"
#include "foundation/text/JsonValue.h"
#include "services/diagnostics/DebugControl.h"
#include "services/diagnostics/ScreenShotOption.h"
#include "services/http/HttpFixture.h"

using Tavik::DebugControl;
using Tavik::JsonValue;
using Tavik::ScreenShotOption;
namespace Ext = Tavik::ScreenShotOptionExtension;
using H = ScreenShotOption::AnchorHorizontal;
using V = ScreenShotOption::AnchorVertical;

namespace {
// Written as "x,y WxH", so one comparison covers all four numbers and a failure prints the whole
// rectangle.
std::string Rect(engine::PixelRect r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}
}  // namespace

// In the first case 192 is 0.6 of 320, and centring gives (320 - 192) / 2 = 64 across and (569 -
// 227) / 2 = 171 down.
TEST(ScreenShotOption, CropsAndPlacements) {
    // A 1080 x 1920 screen shot 320 wide is 320 x 569; the default crop is centred.
    EXPECT_EQ(Rect(Ext::Crop(ScreenShotOption{}, 320, 569)), "64,171 192x227");
    EXPECT_TRUE((ScreenShotOption{1, 1, H::Left, 0, V::Top, 0}).IsWhole());
    EXPECT_EQ(Rect(Ext::Crop({1, 1, H::Center, 0, V::Middle, 0}, 320, 569)), "0,0 320x569");
    EXPECT_EQ(Rect(Ext::Crop({0.5f, 0.5f, H::Right, 0, V::Bottom, 0}, 100, 60)), "50,30 50x30");
    // A crop's offset is a share of the whole picture: 0.1 of 100 is 10 across. Down, 0.9 of 60
    // would be 54, but a crop 30 high fits no lower than 60 - 30 = 30.
    EXPECT_EQ(Rect(Ext::Crop({0.5f, 0.5f, H::Left, 0.1f, V::Top, 0.9f}, 100, 60)), "10,30 50x30");  // clamped

    // Placements count y from the bottom; an offset moves away from the anchored edge.
    EXPECT_EQ(Rect(Ext::Place({0.5f, 1, H::Right, 0, V::Bottom, 0}, 200, 100, 200, 40)), "100,0 100x40");
    // A placement's offset is a share of the free space instead: 200 - 100 leaves 100, and half of
    // that moves the picture from x = 100 to 50.
    EXPECT_EQ(Rect(Ext::Place({0.5f, 1, H::Right, 0.5f, V::Bottom, 0}, 200, 100, 200, 40)), "50,0 100x40");
    // The free height is 100 - 40 = 60, so the top anchor sits at y = 60 and half the free height
    // brings it down to 30.
    EXPECT_EQ(Rect(Ext::Place({0.5f, 1, H::Left, 0.5f, V::Top, 0.5f}, 200, 100, 200, 40)), "50,30 100x40");
    // Centred, x would be 50; the full offset takes it to 100, flush with the right edge.
    EXPECT_EQ(Rect(Ext::Place({0.5f, 1, H::Center, 1, V::Middle, 0}, 200, 100, 200, 40)), "100,30 100x40");
}

TEST(ScreenShotImages, ResizeCropAndMergeWorkOnPixels) {
    using engine::gfx::Image;
    Image source(4, 2, engine::Color::Black());
    source.SetPixel(3, 0, engine::Color::White());
    // Half of 4 x 2 at the top right is 2 x 1 starting at (2, 0), so the white source pixel (3, 0)
    // lands at (1, 0).
    const Image crop = Tavik::ScreenShotMaker::CropImage(source, {0.5f, 0.5f, H::Right, 0, V::Top, 0});
    ASSERT_EQ(crop.width(), 2);
    EXPECT_EQ(crop.Pixel(1, 0), engine::Color::White());  // the top row, as anchored

    Tavik::ScreenShotMaker::Image flat(2, 2, engine::Color(0.2f, 0.4f, 0.6f, 1));
    // With a single source colour, resampling has nothing to blend, so the far corner can be
    // compared exactly.
    const Image big = Tavik::ScreenShotMaker::ResizeImage(flat, 5, 3);
    EXPECT_EQ(big.width(), 5);
    EXPECT_EQ(big.at(4, 2)[1], flat.at(0, 0)[1]);
}

TEST_F(HttpTest, ReportsAndLogLinesPostTheirFields) {
    auto& control = scene().CreateObject("debug").AddComponent<DebugControl>([&](DebugControl& c) {
        c.gameId = "gorpy";
        c.url = server.url("/echo");
    });
    EXPECT_EQ(DebugControl::instance(), &control);
    DebugControl::SetHistorySource([] { return DebugControl::Histories{"nav", "Title, Game", "pause"}; });

    std::optional<bool> answered;
    control.Report("state", true, DebugControl::ReportCallback([&](bool ok) { answered = ok; }));
    ASSERT_TRUE(RunUntil([&] { return answered.has_value(); }));
    EXPECT_EQ(answered, true);
    // Fetched directly and not through the services, "/last" describes the post that came before
    // it. Field values are lists, hence At(0).
    auto echo = JsonValue::Parse(
                    LocalHttpServer::Fetch({platform::http::RequestOptions::Method::Get, server.url("/last")}).text())
                    .AsMap();
    const auto& fields = echo.at("fields").AsMap();
    EXPECT_EQ(fields.at("game_id").At(0).AsText(), "gorpy");
    EXPECT_EQ(fields.at("history_ui_scene").At(0).AsText(), "Title, Game");
    EXPECT_EQ(fields.at("data").At(0).AsText(), "state");
    EXPECT_EQ(fields.size(), 25u);
    EXPECT_FALSE(echo.at("files").AsMap().contains("screen"));  // no capture tool

    DebugControl::LogWarning("low memory");
    // LogWarning takes no callback, so the hit count has to tell when it arrives: one for the
    // report and one for this line.
    ASSERT_TRUE(RunUntil([&] { return Hits("/echo") == 2; }));
    Frames(5);
    echo = JsonValue::Parse(
               LocalHttpServer::Fetch({platform::http::RequestOptions::Method::Get, server.url("/last")}).text())
               .AsMap();
    std::vector<std::string> names;
    for (const auto& [name, value] : echo.at("fields").AsMap())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"_SL_", "aid", "data", "game_id", "time", "uid"}));
    EXPECT_EQ(echo.at("fields").At("data").At(0).AsText(), "W: low memory");
}

TEST_F(HttpTest, EmptyAnswersFailedPostsAndNoAddress) {
    auto& control = scene().CreateObject("debug").AddComponent<DebugControl>();
    std::vector<bool> heard;
    auto record = DebugControl::ReportCallback([&](bool ok) { heard.push_back(ok); });

    control.url = server.url("/body?text=");
    control.Report("x", false, record);
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 1; }));
    // An empty body is still an answer, and it is reported as false.
    EXPECT_FALSE(heard[0]);

    control.url = server.url("/status/500");
    control.Report("x", false, record);
    ASSERT_TRUE(RunUntil([&] { return Hits("/status/500") == 1; }));
    Frames(30);
    EXPECT_EQ(heard.size(), 1u);  // a failed post has no answer

    control.url = "";
    control.Report("x", false, record);
    Frames(5);
    EXPECT_EQ(heard.size(), 1u);
    // The prefix "/" matches every path, so the total of two, the empty body and the 500, proves
    // that the empty address sent nothing.
    EXPECT_EQ(Hits("/"), 2);

    // A post dies with its object.
    control.url = server.url("/hang");
    control.Report("x", false, record);
    ASSERT_TRUE(RunUntil([&] { return Hits("/hang") == 1; }));
    // The request is in flight at this point, and `control` must not be touched after this line.
    engine::Destroy(control.object());
    Frames(3);
    EXPECT_EQ(heard.size(), 1u);
}
