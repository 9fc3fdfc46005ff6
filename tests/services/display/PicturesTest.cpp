/*
 * Fetches pictures over HTTP into a widget and the disk cache, and photographs a camera for a
 * debug report. Textures and captures need a working graphics system, so the fixture adds a window
 * and Graphics to the HTTP fixture. Two servers run side by side: the inherited one echoes posts,
 * while `files` hands out a picture written to disk beforehand.
 */
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/display/KeepDrivers.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/window/Window.h"
#include "foundation/text/JsonValue.h"
#include "platform/Files.h"
#include "services/diagnostics/DebugControl.h"
#include "services/diagnostics/ScreenShotMaker.h"
#include "services/http/HttpFixture.h"
#include "services/http/RequestUtil.h"

namespace RequestUtil = Tavik::RequestUtil;
using engine::gfx::Image;

/// The request tests that make pictures, in a small hidden window.
class PicturesTest : public HttpTest {
protected:
    // The base constructor has already made `folder`. The window is opened before Graphics, and
    // the picture is written before the server that offers it starts.
    PicturesTest() {
        window = std::make_unique<engine::Window>(engine::WindowSettings{90, 160, "pictures", true});
        drawing::KeepDriversLoaded();
        graphics = std::make_unique<engine::gfx::Graphics>();
        std::filesystem::create_directories(folder / "served");
        Image picture(4, 2, engine::Color::Black());
        // One red pixel in a corner of a black picture gives away a flipped image or swapped
        // colour channels.
        picture.SetPixel(3, 0, engine::Color(1, 0, 0, 1));
        const auto png = picture.EncodePng();
        platform::WriteFileAtomic(folder / "served/p.png", std::string(png.begin(), png.end()));
        files.emplace(LocalHttpServer::Options{{}, {}, folder / "served", 60});
    }
    // Undoes the constructor in reverse. This body runs before the base destructor deletes
    // `folder`, so the file server has stopped before its files disappear.
    ~PicturesTest() override {
        files.reset();
        graphics.reset();
        window.reset();
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::gfx::Graphics> graphics;
    std::optional<LocalHttpServer> files;
};

TEST_F(PicturesTest, PicturesAreShownAndCachedAsPng) {
    auto& widget = scene().CreateObject("picture").AddComponent<engine::widgets::TextureWidget>();
    const std::string url = files->url("/files/p.png");
    std::optional<bool> shown;
    RequestUtil::Texture(url, &widget, RequestUtil::DoneCallback([&](bool ok) { shown = ok; }));
    ASSERT_TRUE(RunUntil([&] { return shown.has_value(); }));
    EXPECT_EQ(shown, true);
    ASSERT_TRUE(widget.texture());
    EXPECT_EQ(widget.texture()->width(), 4);
    const auto cached = platform::ReadFile(RequestUtil::GetCacheFilepath(url));
    ASSERT_TRUE(cached);
    // Decoding the cache file shows that it holds a complete PNG, and the marker pixel shows that
    // the picture came through unchanged.
    const Image back = Image::Decode({reinterpret_cast<const std::uint8_t*>(cached->data()), cached->size()});
    EXPECT_EQ(back.Pixel(3, 0), engine::Color(1, 0, 0, 1));

    // A cache file that does not decode answers false.
    platform::WriteFileAtomic(RequestUtil::GetCacheFilepath(url), "broken");
    // Cleared so that the earlier true cannot pass for the new answer.
    shown.reset();
    RequestUtil::Texture(url, &widget, RequestUtil::DoneCallback([&](bool ok) { shown = ok; }));
    // No frames are run in between: with a cache file present, the answer comes during the call
    // itself.
    EXPECT_EQ(shown, false);

    // No cache path: shown, nothing written.
    const std::string other = files->url("/files/p.png?second");
    shown.reset();
    RequestUtil::Texture_RequestAndMakeCache(other, "", &widget,
                                             RequestUtil::DoneCallback([&](bool ok) { shown = ok; }));
    ASSERT_TRUE(RunUntil([&] { return shown.has_value(); }));
    EXPECT_EQ(shown, true);
    // The first picture's cache file still exists, so this also shows that the query gives the
    // same picture a cache path of its own.
    EXPECT_FALSE(std::filesystem::exists(RequestUtil::GetCacheFilepath(other)));
}

TEST_F(PicturesTest, AReportCarriesItsScreenshot) {
    auto& camera = scene().CreateObject("camera").AddComponent<engine::Camera>(
        [](engine::Camera& c) { c.backgroundColor = engine::Color(0, 0, 1, 1); });
    auto& maker = scene().CreateObject("shots").AddComponent<Tavik::ScreenShotMaker>();
    maker.cameras = {&camera};
    maker.size = 32;
    // The scene has nothing to draw over the background, so the middle pixel must be the camera's
    // blue.
    const Image frame = maker.CaptureFrame(8, 8);
    EXPECT_EQ(frame.Pixel(4, 4), engine::Color(0, 0, 1, 1));

    auto& control = scene().CreateObject("debug").AddComponent<Tavik::DebugControl>([&](Tavik::DebugControl& c) {
        c.url = server.url("/echo");
        c.captureTool = &maker;
    });
    std::optional<bool> answered;
    // Asking for a picture has an effect here because captureTool is set; without a tool the
    // report goes out with no "screen" file.
    control.Report("with a picture", true, Tavik::DebugControl::ReportCallback([&](bool ok) { answered = ok; }));
    ASSERT_TRUE(RunUntil([&] { return answered.has_value(); }));
    EXPECT_FALSE(maker.lastScreenShot);  // given back once encoded
    const auto echo =
        Tavik::JsonValue::Parse(
            LocalHttpServer::Fetch({platform::http::RequestOptions::Method::Get, server.url("/last")}).text())
            .AsMap();
    const auto& screen = echo.at("files").At("screen");
    // The rest of the name is left unchecked, as is the exact size below.
    EXPECT_TRUE(screen.At("filename").AsText().starts_with("screen_"));
    EXPECT_EQ(screen.At("type").AsText(), "image/png");
    EXPECT_GT(screen.At("size").AsInteger(), 0);
}
