/*
 * Runs the cross-promotion widget from the list download to the playing clip and the opened store
 * link. A test calls Serve to start a local server and write the settings that point at it, then
 * Place to put a widget in the scene, and polls with RunUntil because the downloads take real
 * time. The stored counter, or the alwaysShow setting, decides whether a placed widget shows. The
 * list and the cached clip outlive a single widget, so the order of steps within a test matters.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include "engine/core/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/WidgetComponents.h"
#include "game/data/GameDataFixture.h"
#include "game/screens/widgets/WidgetCrossPromotion.h"
#include "platform/http/LocalHttpServer.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoPlayer.h"
#include "services/ServicesComponents.h"
#include "services/analytics/RecordingAnalytics.h"
#include "services/promotion/PromotionControl.h"
#include "storage/device/EngineUtil.h"
#include "ui/panels/PanelComponents.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

namespace {

// A printf format: Serve puts the server's address in place of %s. The second entry carries the id
// given to SetApplicationInfo below and has no clip, so "One" is the pick to expect.
const char* kList = R"({"p":[{"a":"com.example.one","i":"one","n":"One","c":"%s/files/clip.mp4"},)"
                    R"({"a":"com.example.gorpy","i":"self","n":"Us"}]})";

/// The title panel's promotion widget against a local server that serves the list and the clip.
class CrossPromotionTest : public GameDataTest {
protected:
    CrossPromotionTest() {
        // The types must be known before the template and the objects below can use them.
        auto& types = engine::ComponentTypes::Shared();
        engine::widgets::RegisterWidgetComponents(types);
        Tavik::RegisterPanelComponents(types);
        Tavik::RegisterServicesComponents(types);
        RegisterCrossPromotionComponents(types);
        Tavik::EngineUtil::SetApplicationInfo({"com.example.gorpy", "Gorpy", "1.0"});
        std::filesystem::create_directories(content / "templates/Widgets");
        std::filesystem::copy_file(std::string(GORPY_CONTENT_DIR) + "/templates/Widgets/CrossPromotion.yaml",
                                   content / "templates/Widgets/CrossPromotion.yaml");
        std::filesystem::copy_file(std::string(GORPY_TEST_DATA) + "/video/clip.mp4", files / "clip.mp4");
        auto& root = scene().CreateObject("UI Root");
        root.AddComponent<engine::widgets::Root>();
        auto& main = scene().CreateObject("Main", &root);
        main.AddComponent<engine::widgets::Panel>();
        main.AddComponent<Tavik::UIPanelController>();
        root.AddComponent<Tavik::UINavigationController>();

        // A stand-in for the desktop's opener, writing down what it was given.
        const auto opener = bin / "xdg-open";
        // Appends its first argument as a line, so several opened links can be read back in order.
        platform::WriteFileAtomic(opener, "#!/bin/sh\necho \"$1\" >> \"" + (bin / "opened").string() + "\"\n");
        // Without the execute bit the script would be passed over when PATH is searched.
        chmod(opener.c_str(), 0755);
        // The folder comes first, so this script is found before a real xdg-open.
        setenv("PATH", (bin.path().string() + ":/usr/bin:/bin").c_str(), 1);
    }

    // Starts a new server, fills in the list and writes the settings. The list may hold one %s and
    // no other percent sign, and the filled text must fit into 512 bytes with its terminator, as
    // snprintf cuts off the rest. A second call replaces the server and with it the address and
    // the hit counts, so the settings are written after the server is up.
    void Serve(const std::string& list, bool alwaysShow) {
        server.emplace(LocalHttpServer::Options{{}, {}, files.path(), 60});
        char text[512];
        std::snprintf(text, sizeof(text), list.c_str(), server->url("").c_str());
        platform::WriteFileAtomic(files / "common-m12.json", text);
        WriteSettings("crossPromotionDataUri: \"" + server->url("/files/common-m{0}.json") +
                      "\"\nalwaysShowCrossPromotion: " + (alwaysShow ? "true" : "false") + "\n");
    }

    /// A copy of the widget's template placed in the scene; it starts at once, having no panel.
    WidgetCrossPromotion& Place() {
        auto& copy = engine::Instantiate(engine::Resources::LoadTemplate("Widgets/CrossPromotion"));
        auto& widget = *copy.GetComponent<WidgetCrossPromotion>();
        // Widgets placed in one test share the results list, so its entries follow the order in
        // which they reported.
        widget.onInitialized.Add(engine::Callback<bool>([this](bool shown) { results.push_back(shown); }));
        return widget;
    }

    int Hits(const std::string& prefix) { return server->Hits(prefix); }
    // Empty until the opener has written something, which lets a test poll it.
    std::string Opened() { return platform::ReadFile(bin / "opened").value_or(""); }
    int Counter() { return GameData::instance().GetCrossPromotionCount("common"); }

    // Declared before the server, so the folder it serves is removed only after the server is
    // destroyed.
    TempFolder files;
    TempFolder bin;
    std::optional<LocalHttpServer> server;
    // Installed as the fixture is built, ahead of any widget that could report an event.
    std::shared_ptr<RecordingAnalytics> analytics = RecordingAnalytics::Install();
    std::vector<bool> results;
};

}  // namespace

TEST_F(CrossPromotionTest, TheCounterDecidesAndTheClipPlaysFromItsCache) {
    Serve(kList, false);
    EXPECT_EQ(Counter(), -1);
    auto& first = Place();
    // The first start only fetches the list. It raises the counter from -1 to 0, stays hidden and
    // reports no result, not even false.
    ASSERT_TRUE(RunUntil([&] { return first.isFetchedData; }));
    Frames(3);
    EXPECT_EQ(Counter(), 0);
    EXPECT_FALSE(first.object().activeSelf());
    EXPECT_TRUE(results.empty());

    auto& second = Place();
    // The counter now stands at 0, which lets this start show; the result arrives once the clip is
    // ready.
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Counter(), 0);
    EXPECT_TRUE(second.object().activeSelf());
    EXPECT_TRUE(second.video->isPlaying());
    EXPECT_EQ(second.video->frame().width, 64);
    EXPECT_EQ(second.lblTitle->text, "One");
    EXPECT_EQ(Hits("/files/common-m12.json"), 1);  // the list is loaded once for the process
    EXPECT_EQ(Hits("/files/clip.mp4"), 1);
    // Host and folder differ from those served, yet the file is found, so the cache path depends
    // on neither.
    EXPECT_TRUE(std::filesystem::exists(WidgetCrossPromotion::VideoCachePath("http://x/clip.mp4")));
    EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(),
                         "CROSSPROMOTION_VIEW name=title app=com.example.one"),
              1);

    // Hidden and shown again: the same pick, no second view.
    second.object().setActive(false);
    second.object().setActive(true);
    Frames(2);
    EXPECT_TRUE(second.video->isPlaying());
    EXPECT_EQ(std::count_if(analytics->events.begin(), analytics->events.end(),
                            [](const std::string& e) { return e.starts_with("CROSSPROMOTION_VIEW"); }),
              1);

    // With the server gone, the next start shows the clip from the cache.
    server->Stop();
    // Raised by hand so that the 0 checked at the end proves that showing sets the counter back.
    GameData::instance().IncrCrossPromotionCount("common");
    auto& third = Place();  // everything is at hand: it shows inside the call
    EXPECT_TRUE(third.object().activeSelf());
    EXPECT_TRUE(third.video->isPlaying());
    EXPECT_EQ(Counter(), 0);
}

TEST_F(CrossPromotionTest, ATapOpensTheStorePageOrAWebLinkOnly) {
    // The id holds & and =, which must reach the store link as %26 and %3D; left as they are, they
    // would read as a further parameter.
    Serve(R"({"p":[{"a":"com.example.one","i":"one&x=1","c":"%s/files/clip.mp4"}]})", true);
    auto& widget = Place();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    widget.Click();
    // The opener runs as a process of its own, so its output is awaited for up to 5 seconds.
    ASSERT_TRUE(RunUntil([&] { return !Opened().empty(); }, 5));
    EXPECT_EQ(Opened(), "market://details?id=one%26x%3D1\n");
    EXPECT_NE(std::find(analytics->events.begin(), analytics->events.end(),
                        "CROSSPROMOTION_CLICK name=title app=com.example.one"),
              analytics->events.end());

    // With appId empty the click falls back to appLink, where a javascript: link is ignored.
    widget.data->appId = "";
    widget.data->appLink = "javascript:alert(1)";
    widget.Click();
    widget.data->appLink = "https://example.com/one";
    widget.Click();
    ASSERT_TRUE(RunUntil([&] { return Opened().find("https") != std::string::npos; }, 5));
    // The exact comparison also shows that the refused link wrote no line between the other two.
    EXPECT_EQ(Opened(), "market://details?id=one%26x%3D1\nhttps://example.com/one\n");

    widget.data.reset();
    widget.Click();  // nothing chosen: nothing happens
}

TEST_F(CrossPromotionTest, WithoutTheVideoModuleTheWidgetStaysHidden) {
    // No library can be loaded from this path, so the clip cannot be played even though the server
    // offers it.
    platform::video::SetVideoModuleFile("/nonexistent/libgorpy_video.so");
    Serve(kList, true);
    auto& widget = Place();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    // A start that fails reports false, unlike one held back by the counter, which reports
    // nothing.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(widget.object().activeSelf());
    EXPECT_EQ(Counter(), 0);  // raised from -1, not reset
    EXPECT_TRUE(std::none_of(analytics->events.begin(), analytics->events.end(),
                             [](const std::string& e) { return e.starts_with("CROSSPROMOTION_VIEW"); }));
}

TEST_F(CrossPromotionTest, RubbishFromTheServerCostsOnlyTheWidget) {
    // The download itself succeeds and only decoding fails; the list's other entry has no clip to
    // fall back on.
    platform::WriteFileAtomic(files / "rubbish.mp4", "<html>not a clip</html>");
    Serve(R"({"p":[{"a":"com.example.one","c":"%s/files/rubbish.mp4"},{"a":"com.example.two","c":""}]})", true);
    auto& widget = Place();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_FALSE(results[0]);
    EXPECT_FALSE(widget.object().activeSelf());

    // A clip that never comes: nothing is shown, and the download ends with the widget.
    Serve(R"({"p":[{"a":"com.example.one","c":"%s/hang"}]})", true);
    // The list is loaded once for the process, so a new server alone would not change it. The
    // filled-in file is parsed directly to replace the entries in memory.
    Tavik::PromotionControl::Parse(platform::ReadFile(files / "common-m12.json"));
    auto& waiting = Place();
    ASSERT_TRUE(RunUntil([&] { return Hits("/hang") == 1; }));
    EXPECT_TRUE(waiting.isWatingMedia);
    // Destroyed while its request is still unanswered. The results stay at the one entry from the
    // first widget, so no callback arrives afterwards.
    engine::Destroy(waiting.object());
    Frames(3);
    EXPECT_EQ(results.size(), 1u);

    // A list that is no list shows nothing.
    EXPECT_FALSE(Tavik::PromotionControl::Parse(std::string("<html>")));
    auto& none = Place();
    Frames(3);
    EXPECT_FALSE(none.object().activeSelf());
}
