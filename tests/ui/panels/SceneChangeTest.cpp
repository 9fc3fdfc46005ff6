/*
 * Checks how the navigation controller changes scenes: the cover fades out, the load follows, the
 * arriving scene fades in, and loading screens, history and the back key play their part. A stub
 * component in each test scene reports the arrival to the controller and passes the back key on.
 * Tests enter the first scene with LoadScene, which leaves the controller without a scene record,
 * and make later changes through ChangeScene, which looks its key up in the scene table. Scenes
 * differ on purpose: Splash has neither cover nor loading panel, so leaving it needs no wait.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "ui/panels/BackButtonController.h"
#include "ui/panels/LoadingControllerBase.h"
#include "ui/panels/PanelFixture.h"

namespace {

using Strings = std::vector<std::string>;
using Tavik::UINavigationController;

/// Does for a test scene what the game's scene controllers do: tells the navigation controller
/// that the scene has changed, hooks the change, and hands the back key to the controller.
class SceneStub : public engine::Component, public Tavik::IBackButtonTarget {
public:
    engine::Ref<UINavigationController> navigation;
    static inline int changes = 0;

    void Describe(engine::Fields& f) override {
        Component::Describe(f);
        f("navigation", navigation);
    }
    bool CanGoBack() override { return true; }
    void GoBack() override { navigation->GoBack(); }

protected:
    void Created() override {
        // The controller object is written before the UI root in the scene, so the navigation
        // reference points to a later object and must already be filled when this runs.
        object().AddComponent<Tavik::BackButtonController>().Init(*this);
        // Hooked before the controller is told of the arrival.
        navigation->onBeforeChangeScene.Add({this, [] { ++changes; }});
        navigation->OnChangeScene();
    }
};

class SceneChangeTest : public PanelTest {
protected:
    SceneChangeTest() {
        engine::ComponentTypes::Shared().Add<SceneStub>("SceneStub");
        input.Attach(engine);
        // Game alone uses loading, and Splash alone cannot go back. The name is the key that
        // ChangeScene takes; sceneName is the content key that gets loaded.
        content.Write("settings/SceneInfos.yaml",
                      "titleSceneType: Title\n"
                      "scenes:\n"
                      "  - { name: Title, sceneName: TitleScene, canGoBack: true, backScene: Splash }\n"
                      "  - { name: Game, sceneName: GameScene, canGoBack: true, backScene: Title, useLoading: true }\n"
                      "  - { name: Splash, sceneName: SplashScene }\n");
        // Has no tween, so it opens at the end of its first frame.
        Template("stage_ready");
        // Has to be set before the Scene calls below, which copy it into the text they write; all
        // three scenes get the stub this way.
        sceneObjects =
            "  - name: Controller\n"
            "    components: [ { type: SceneStub, navigation: \"@UI Root\" } ]\n";
        const std::string cover =
            "      - name: Cover\n"
            "        active: false\n"
            "        components: [ { type: TranstionControllerBase } ]\n";
        const std::string loading =
            "      - name: Loading\n"
            "        active: false\n"
            "        components: [ { type: WidgetPanel, depth: 800 }, { type: LoadingControllerBase } ]\n";
        // The leading comma lets this follow the fields the controller already has.
        const std::string both = ", transtionPanel: \"@UI Root/Cover\", loadingPanel: \"@UI Root/Loading\"";
        Scene("TitleScene", both, cover + loading);
        Scene("GameScene", both, cover + loading);
        Scene("SplashScene");
        UINavigationController::SetLoginHandleClearer([this] { ++loginClears; });
    }

    // The content key, such as "TitleScene", and not the table name "Title".
    const std::string& sceneKey() { return scene().key(); }
    engine::Object& Find(const std::string& path) { return *scene().Find(path); }
    bool Has(const std::string& entry) {
        for (const auto& e : UINavigationController::GetNavigationHistory())
            if (e == entry)
                return true;
        return false;
    }
    // Only queues the event; the key acts when a frame runs.
    void PressBack() { input.Push(engine::WindowEvent{engine::WindowEvent::Type::Back}); }

    engine::Input input;
    int loginClears = 0;
};

TEST_F(SceneChangeTest, TheFirstSceneHasNoRecordAndOnlyHidesItsCover) {
    LoadScene("TitleScene");
    EXPECT_FALSE(UINavigationController::scene());
    EXPECT_FALSE(Find("UI Root/Cover").activeSelf());
    // Longer than the whole fade-in, which is over after 62 frames where one is expected.
    Frames(90);
    EXPECT_FALSE(Find("UI Root/Cover").activeSelf()) << "no fade-in without a change behind it";

    nav().ReloadScene();
    EXPECT_TRUE(Logged("ReloadScene:: the first scene has no record to reload"));
    Frames(30);
    EXPECT_EQ(sceneKey(), "TitleScene");
    EXPECT_EQ(UINavigationController::GetSceneHistoryCount(), 0);
}

TEST_F(SceneChangeTest, ATableWithoutTitleHasNoTitleToChangeTo) {
    // Replaces the constructor's table with one that has no titleSceneType.
    content.Write("settings/SceneInfos.yaml", "scenes:\n  - { name: Title, sceneName: TitleScene }\n");
    LoadScene("TitleScene");
    nav().ChangeSceneToTitle();
    EXPECT_TRUE(Logged("ChangeSceneToTitle:: the scene table names no title scene"));
    // The change is refused before the login handlers are cleared, unlike a change to an unknown
    // key, which does clear them.
    EXPECT_EQ(loginClears, 0);
    Frames(30);
    EXPECT_EQ(UINavigationController::GetSceneHistoryCount(), 0);
}

TEST_F(SceneChangeTest, TheCoverFadesOutBeforeTheLoadAndTheArrivingSceneFadesIn) {
    LoadScene("TitleScene");
    Frames(1);
    nav().ChangeScene("Game");
    EXPECT_EQ(loginClears, 1) << "the login handlers are forgotten first";
    EXPECT_TRUE(Find("UI Root/Cover").activeSelf());
    Frames(17);
    EXPECT_EQ(sceneKey(), "TitleScene") << "nothing loads before the exit duration";
    EXPECT_FALSE(UINavigationController::scene()) << "the record changes only once the screen is covered";
    // The two runs bracket the fade-out: still on the old scene after 17 frames, on the new one by
    // 20.
    Frames(3);
    EXPECT_EQ(sceneKey(), "GameScene");
    EXPECT_EQ(SceneStub::changes, 1);
    EXPECT_EQ(UINavigationController::scene()->name, "Game");
    // The first scene was loaded directly and had no record, so there is none to become the
    // previous one.
    EXPECT_FALSE(UINavigationController::prevScene());
    EXPECT_TRUE(Has("PNL:+CommonLoading")) << "the leaving scene raised its loading screen";
    EXPECT_TRUE(Has("SCN:Game"));

    // Asked for after the change, so this is the arriving scene's loading panel, not the one that
    // was raised on leaving.
    auto* loading = nav().GetLoadingPanel();
    EXPECT_TRUE(loading->object().activeSelf());
    EXPECT_EQ(loading->state(), Tavik::LoadingState::Opened);
    EXPECT_TRUE(Find("UI Root/Cover").activeSelf()) << "fading in";
    Frames(62);
    EXPECT_FALSE(Find("UI Root/Cover").activeSelf());

    bool initialized = false;
    nav().OnInitializedScene([&] { initialized = true; });
    // The callback has run before the call returned, and the loading screen went down with it.
    EXPECT_TRUE(initialized);
    EXPECT_FALSE(loading->object().activeSelf());
}

TEST_F(SceneChangeTest, WithoutACoverTheLoadIsAskedForInTheSameCall) {
    LoadScene("SplashScene");
    nav().ChangeScene("Title");
    // The request is only noted in this call; the load itself happens in the frame below.
    EXPECT_EQ(engine.requestedScene(), "TitleScene");
    Frames(1);
    EXPECT_EQ(UINavigationController::GetSceneHistoryLog(), "Title");
}

TEST_F(SceneChangeTest, ARecordWithoutLoadingNeverTouchesTheLoadingScreens) {
    // GameScene holds a loading panel that could be raised, but the target's row, Title, does not
    // ask for one.
    LoadScene("GameScene");
    nav().ChangeScene("Title");
    Frames(30);
    EXPECT_EQ(sceneKey(), "TitleScene");
    EXPECT_FALSE(Has("PNL:+CommonLoading"));
    EXPECT_FALSE(Find("UI Root/Loading").activeSelf());
}

TEST_F(SceneChangeTest, OnlyTheLatestRequestWhileTheCoverFadesIsCarriedOut) {
    LoadScene("TitleScene");
    nav().ChangeScene("Game");
    // Ten frames are less than the fade-out, so the second request arrives before anything has
    // loaded.
    Frames(10);
    nav().ChangeScene("Splash");
    Frames(30);
    EXPECT_EQ(sceneKey(), "SplashScene");
    // Game was never carried out and so left no trace in the history.
    EXPECT_EQ(UINavigationController::GetSceneHistoryLog(), "Splash");
    EXPECT_EQ(SceneStub::changes, 1);
}

TEST_F(SceneChangeTest, AKeyWithoutARecordChangesNothing) {
    LoadScene("TitleScene");
    nav().ChangeScene("Nowhere");
    Frames(30);
    EXPECT_EQ(sceneKey(), "TitleScene");
    // The login handlers are cleared before the key is looked up, so the count rises although no
    // change follows.
    EXPECT_EQ(loginClears, 1);
    EXPECT_FALSE(Find("UI Root/Cover").activeSelf());
}

TEST_F(SceneChangeTest, TheArrivingScenePushesTheAskedPanelOnceItsRootHasOpened) {
    LoadScene("SplashScene");
    nav().ChangeScene("Game", "stage_ready");
    // Splash has no cover, so one frame is enough to load. The next one opens the root, and only
    // then is the asked panel pushed.
    Frames(1);
    ASSERT_EQ(sceneKey(), "GameScene");
    EXPECT_TRUE(Find("UI Root/Loading").activeSelf()) << "the loading screen covers the wait";
    EXPECT_EQ(nav().GetPanel("stage_ready"), nullptr);
    Frames(1);
    EXPECT_NE(nav().GetPanel("stage_ready"), nullptr);
    EXPECT_FALSE(Find("UI Root/Loading").activeSelf());

    // This change names no panel, so a request left over from the first one would show up here.
    nav().ChangeScene("Title");
    Frames(30);
    EXPECT_EQ(nav().GetPanel("stage_ready"), nullptr) << "the request was used up";
}

TEST_F(SceneChangeTest, TheBackKeyClosesTheTopPanelOrLeavesTheRootPanel) {
    LoadScene("SplashScene");
    nav().ChangeScene("Game");
    // One frame to load the scene and one to open its root; until then the blocker would hold the
    // back key.
    Frames(2);
    auto* panel = Push("stage_ready");
    Frames(1);
    panel->allowBack = false;
    PressBack();
    Frames(1);
    EXPECT_EQ(nav().topPanel(), panel) << "a panel that keeps the key stays";
    panel->allowBack = true;
    PressBack();
    // More frames than the close needs, to show that a single press does not go on to leave the
    // scene.
    Frames(3);
    EXPECT_EQ(nav().topPanel(), nav().rootPanel()) << "one press, one panel";

    PressBack();
    // Enough for the fade-out, which is done within 20 frames, and the load of Title, the back
    // scene in Game's row.
    Frames(25);
    EXPECT_EQ(sceneKey(), "TitleScene") << "the root goes to the scene's back scene";

    nav().ChangeScene("Splash");
    Frames(30);
    PressBack();
    Frames(1);
    EXPECT_TRUE(engine.quitRequested()) << "a scene that cannot go back quits";
}

TEST_F(SceneChangeTest, TheBackKeyWaitsForTheBlockerAndTheFirstSceneQuits) {
    LoadScene("TitleScene");
    Push("stage_ready");
    // Called directly and not through the key, so the blocker check inside GoBack itself is what
    // keeps the panel.
    nav().GoBack();
    EXPECT_NE(nav().GetPanel("stage_ready"), nullptr) << "the blocker is up while it opens";
    Frames(1);
    nav().GoBack();
    EXPECT_EQ(nav().GetPanel("stage_ready"), nullptr);
    // Title's row names Splash as its back scene, but a scene loaded directly has no record, so
    // the row is not used and the engine is asked to quit.
    nav().GoBack();
    EXPECT_TRUE(engine.quitRequested()) << "the first scene has no record to go back with";
}

}  // namespace
