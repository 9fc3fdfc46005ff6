/*
 * Runs the menu panels in a test scene: the splash, the privacy and agreement panels, the pause
 * panel with its restart, and the review panel. A test first writes the scene, panel templates and
 * tables it needs, then calls Load, then opens panels and clicks, letting frames or seconds pass
 * before it checks the outcome. Results are read from the top panel, the scene key, the reported
 * events and the singletons that keep the settings. Those singletons carry state from one step of
 * a test to the next, so the order of steps within a test matters.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/widgets/Toggle.h"
#include "game/data/G.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/menus/PanelPause.h"
#include "game/screens/menus/PanelReview.h"
#include "game/screens/menus/PanelSplash.h"
#include "game/screens/menus/ScreenLinks.h"
#include "platform/device/Haptics.h"
#include "services/ads/AdControl.h"
#include "storage/device/EngineUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "ui/localization/LanguageSettings.h"
#include "ui/localization/LocalizationTable.h"
#include "ui/panels/FallThroughCatcher.h"

namespace {

// It has no braces of its own, so it can be set behind a name inside a mapping, as Buttons does
// and as the agreement panel does by hand for its nested child.
const char* kButton = "components: [ { type: Widget, raycastTarget: true }, { type: Button } ]";

// Each name becomes one list item, indented by two spaces and ended by a newline, so further
// hand-written children can be appended directly, as the pause panel does with its switch. Names
// go in without quoting and must be plain words. An empty list gives an empty string.
std::string Buttons(std::initializer_list<const char*> names) {
    std::string out;
    for (const char* name : names)
        out += std::string("  - { name: ") + name + ", " + kButton + " }\n";
    return out;
}

using MenusTest = ScreensTest;

// The scene sets no wait times, so the panel's own defaults apply: the splash is still there after
// 1.9 seconds and gone by 2.2.
TEST_F(MenusTest, TheSplashLeavesForTheFirstLevelOnAFirstStartAndForTheTitleLater) {
    // The pass without a played level has to come first, because the level set in the second pass
    // stays in GameData.
    for (const bool played : {false, true}) {
        if (played)
            GameData::instance().SetLastPlayedLevel(1);
        Scene("Splash", "- { type: PanelSplash, uiPanel: \"@UI Root/Root\" }");
        Load("Splash");
        Tavik::FallThroughCatcher::instance().onClick.Dispatch();  // too early: ignored
        Seconds(1.9);
        EXPECT_EQ(scene().key(), "Splash");
        Seconds(0.3);
        EXPECT_EQ(scene().key(), played ? "Title" : "Game");
        EXPECT_TRUE(Tavik::AdControl::instance().impl()) << "the ad service has started";
    }
}

// The first tap comes at 0.3 seconds, below the minimum of 0.5, and the second after 0.6, above
// it. The full wait of 5 seconds is far off, so only the tap can have ended the splash.
TEST_F(MenusTest, ATapEndsTheSplashOnceItsShortestWaitHasPassed) {
    Scene("Splash", "- { type: PanelSplash, uiPanel: \"@UI Root/Root\", waitDurationMin: 0.5, waitDuration: 5 }");
    Load("Splash");
    Seconds(0.3);
    Tavik::FallThroughCatcher::instance().onClick.Dispatch();
    Frames(2);
    EXPECT_EQ(scene().key(), "Splash");
    Seconds(0.3);
    Tavik::FallThroughCatcher::instance().onClick.Dispatch();
    Frames(2);
    EXPECT_EQ(scene().key(), "Game");
}

TEST_F(MenusTest, ThePrivacyPanelOffersWhatFitsTheCountryAndStoresTheConsent) {
    // The table has to exist before Load, and it gives the policy button an address to open.
    Write("localization/Localization.csv", "KEY,en\n@g.privacypolicy.url,https://example.com/privacy\n");
    Panel("privacy_policy",
          "type: PanelPrivacyPolicy, btnAgree: \"@Agree\", btnWithdraw: \"@Withdraw\", btnPrivacyPolicy: \"@Policy\"",
          Buttons({"Agree", "Withdraw", "Policy"}));
    Load();
    Tavik::AdControl::instance().Init({{"VIDEO", "unit/video"}}, false, true, false);
    Frames(30);
    // Joins the names of the active buttons in a fixed order, such as "Agree,Policy", so that a
    // single comparison covers both the buttons that must show and those that must not.
    auto shown = [](engine::Component& panel) {
        std::string out;
        for (const char* name : {"Agree", "Withdraw", "Policy"})
            if (Child(panel, name)->activeSelf())
                out += std::string(out.empty() ? "" : ",") + name;
        return out;
    };

    // The country is taken from the environment, so CheckLocale has to run after each change of
    // LC_ALL and before the panel opens, which picks its buttons by it.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    Tavik::EngineUtil::CheckLocale();
    auto* elsewhere = Open("privacy_policy");
    EXPECT_EQ(shown(*elsewhere), "Policy");
    // The first panel must have left before the second opens under the other locale.
    elsewhere->GoBack();
    Frames(30);

    setenv("LC_ALL", "de_DE.UTF-8", 1);
    Tavik::EngineUtil::CheckLocale();
    // Starts from a refused consent, so that agreeing is what the panel offers. After the click
    // the same open panel swaps its buttons, without being opened again.
    Tavik::AdControl::instance().SetGDPRConsent(false);
    auto* regulated = Open("privacy_policy");
    EXPECT_EQ(shown(*regulated), "Agree");
    Click(*regulated, "Agree");
    EXPECT_TRUE(Tavik::AdControl::instance().GetGDPRConsent());
    EXPECT_EQ(shown(*regulated), "Withdraw");
    EXPECT_TRUE(Reported("AGREEMENT_ACTION button=option_agree"));
}

TEST_F(MenusTest, TheAgreementsAnswerIsKeptByTheAdServiceAndTheSplashGoesOn) {
    // Ask and Tell are the two alternative views of the panel. The answer button is a child of
    // Ask, hence the path "Ask/No".
    Panel("agreement", "type: PanelAgreement, widGX: \"@Ask\", btnGX_N: \"@Ask/No\", widXX: \"@Tell\"",
          "  - name: Ask\n    children: [ { name: No, " + std::string(kButton) +
              " } ]\n"
              "  - { name: Tell, components: [ { type: Widget } ] }\n");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    Tavik::EngineUtil::CheckLocale();
    // A wait of 100 seconds keeps the splash timer out of play, so reaching the game at the end
    // can only come from the answer.
    Scene("Splash", "- { type: PanelSplash, uiPanel: \"@UI Root/Root\", waitDuration: 100 }");
    Load("Splash");
    // Starts the ad flow directly rather than waiting for the splash to get there. The agreement
    // is on top as soon as the call returns, which is why Top can be read at once.
    Find("UI Root/Root")->GetComponent<PanelSplash>()->FlowAds_Start();
    auto* agreement = Top();
    ASSERT_EQ(TopType(), "agreement");
    Frames(3);
    EXPECT_TRUE(Child(*agreement, "Ask")->activeSelf()) << "the question of a consent-regulated country";
    EXPECT_FALSE(Child(*agreement, "Tell")->activeSelf());
    agreement->GoBack();
    EXPECT_EQ(TopType(), "agreement") << "the back key does not answer";
    Click(*agreement, "Ask/No");
    Frames(30);
    // Refusing counts as an answer too: the agreement is marked as shown although the consent is
    // false.
    EXPECT_TRUE(GameData::instance().IsAgreementShow());
    ASSERT_TRUE(Tavik::AdControl::instance().impl());
    EXPECT_FALSE(Tavik::AdControl::instance().GetGDPRConsent());
    // The default of -1 tells a stored refusal, 0, from an answer that was never written.
    EXPECT_EQ(Tavik::EncryptedPrefStore::GetInt("_GDPR_CONSENT", -1), 0) << "the answer is stored";
    EXPECT_EQ(scene().key(), "Game");
}

TEST_F(MenusTest, LinksOpenOnlyWebAndMailAddressesAndAButtonWithoutOneIsNotShown) {
    for (const auto& [address, ok] : std::vector<std::pair<std::string, bool>>{{"https://example.com", true},
                                                                               {"HTTP://example.com", true},
                                                                               {"mailto:a@example.com", true},
                                                                               {"file:///etc/passwd", false},
                                                                               {"market://details?id=x", false},
                                                                               {"; rm -rf ~", false},
                                                                               {"", false}})
        EXPECT_EQ(ScreenLinks::IsWebOrMail(address), ok) << address;

    // The contact row has a key but an empty value, which is what hides its button. The other row
    // holds an address that passes the check above.
    Write("localization/Localization.csv", "KEY,en\n@more,https://example.com/games\n@contact,\n");
    Panel("option",
          "type: PanelPause, btnClose: \"@Close\", btnContact: \"@Contact\", l10nKeyContact: \"@contact\","
          " btnMoreGames: \"@More\", l10nKeyMoreGames: \"@more\"",
          Buttons({"Close", "Contact", "More"}));
    // The desktop's opener, standing in: it writes down what it was given.
    const std::filesystem::path bin = content / "bin";
    Write("bin/xdg-open", "#!/bin/sh\necho \"$1\" >> \"" + (bin / "opened").string() + "\"\n");
    // This replaces the file's mode with read, write and execute for the owner. Without the
    // execute bit the script could not be started.
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
    Load();
    Tavik::LocalizationTable::Current()->setLanguage("en");
    auto* option = Open("option");
    EXPECT_FALSE(Child(*option, "Contact")->activeSelf()) << "an empty address";
    ASSERT_TRUE(Child(*option, "More")->activeSelf());
    Click(*option, "More");
    // The script runs outside the test's simulated frames, so real time has to pass: at most 50
    // rounds of 20 ms, one second in all. If the file never appears, the line read below stays
    // empty and the comparison fails.
    for (int i = 0; i < 50 && !std::filesystem::exists(bin / "opened"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream opened(bin / "opened");
    std::string line;
    std::getline(opened, line);
    EXPECT_EQ(line, "https://example.com/games");
}

/// The pause panel with its switches, its language button and its restart, over a language table
/// of three languages.
class PauseTest : public ScreensTest {
protected:
    // Fonts, language settings and panel templates are all written before the Load at the end.
    // English and Spanish share font B, French uses C, and A is the default outside the list.
    PauseTest() {
        for (const char* face : {"A", "B", "C"})
            Write(std::string("templates/Fonts/") + face + ".yaml",
                  std::string("name: ") + face + "\ncomponents: [ { type: WidgetFont } ]\n");
        Write("settings/LanguageSettings.yaml",
              "fontHeader: Fonts/A\nfontNormal: Fonts/A\nfontNumber: Fonts/A\n"
              "settings:\n"
              "  - { language: en, fontHeader: Fonts/B, fontNormal: Fonts/B, fontNumber: Fonts/B }\n"
              "  - { language: es, fontHeader: Fonts/B, fontNormal: Fonts/B, fontNumber: Fonts/B }\n"
              "  - { language: fr, fontHeader: Fonts/C, fontNormal: Fonts/C, fontNumber: Fonts/C }\n");
        // Vibrate is written out by hand because it carries a Toggle where Buttons would give it a
        // Button.
        Panel("pause",
              "type: PanelPause, btnClose: \"@Close\", btnLanguage: \"@Language\", btnRestart: \"@Restart\","
              " btnVIBRATE: \"@Vibrate\"",
              Buttons({"Close", "Language", "Restart"}) +
                  "  - { name: Vibrate, components: [ { type: Widget, raycastTarget: true }, { type: Toggle } ] }\n");
        Panel("confirm_restart", "type: PanelConfirmRestart, btnClose: \"@No\", btnYes: \"@Yes\"",
              Buttons({"No", "Yes"}));
        Panel("ad_interstitial", "type: PanelAdInterstitial");
        // The fixture keeps its own pointer to the installed device, so a test can read back what
        // was played.
        haptics = std::make_shared<platform::DeviceHaptics>();
        platform::Haptics::Install(haptics);
        Load();
    }
    // Takes the device out again, so that the next test does not start with this one's.
    ~PauseTest() override { platform::Haptics::Install(nullptr); }
    // Records the restart flag of each close in results. The callback captures the fixture, so it
    // must not fire after the test object is gone. The three frames let the panel settle before
    // the first click.
    PanelPause* OpenPause() {
        auto* pause = Push<PanelPause>("pause");
        pause->onClose.Add({[this](bool restart) { results.push_back(restart); }});
        Frames(3);
        return pause;
    }
    std::string Language() { return Tavik::LanguageSettings::instance().GetLanguageCode(); }

    std::shared_ptr<platform::DeviceHaptics> haptics;
    // One entry per onClose call, in order and across all pause panels of a test; a refused
    // restart adds none.
    std::vector<bool> results;
};

// From index -1 the presses lead to 0, 1, 2 and back to 0. Four presses are needed, since three
// would end on "fr" without showing the wrap.
TEST_F(PauseTest, TheLanguageButtonWalksTheListAndWrapsAround) {
    auto& language = Tavik::LanguageSettings::instance();
    language.SetLanguageCode("de");  // not offered: the first press takes the first code
    auto* pause = OpenPause();
    EXPECT_EQ(pause->currentLanguageIndex, -1);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        Click(*pause, "Language");
        seen.push_back(Language());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"en", "es", "fr", "en"}));
    EXPECT_TRUE(Reported("OPTION_ACTION button=language"));

    // With the list emptied, the language stays at "en", where the fourth press left it.
    pause->languages.clear();
    Click(*pause, "Language");  // nothing to choose from: nothing happens
    EXPECT_EQ(Language(), "en");
}

// The setting starts on, so the first click turns it off and must leave the list of played effects
// empty. The second turns it on again, and the list then holds exactly one entry.
TEST_F(PauseTest, VibrationTurnedOnGivesOneSuccessVibrationAndTurnedOffNone) {
    auto* pause = OpenPause();
    ASSERT_TRUE(GameData::instance().useVibrate());
    auto& toggle = *Child(*pause, "Vibrate")->GetComponent<engine::widgets::Toggle>();
    EXPECT_TRUE(toggle.value()) << "the switch shows the stored setting";
    toggle.OnClick();
    EXPECT_FALSE(GameData::instance().useVibrate());
    EXPECT_TRUE(haptics->played().empty());
    toggle.OnClick();
    EXPECT_TRUE(GameData::instance().useVibrate());
    EXPECT_EQ(haptics->played(), std::vector<std::string>{"feedback success"});
}

// Three rounds on one GameData: a refusal, a confirmed restart with ads off, and one with ads on.
// The results add up over them, so the last check expects two entries.
TEST_F(PauseTest, ARestartIsConfirmedThenLeadsThroughTheInterstitialOrAtOnceWithAdsOff) {
    auto* pause = OpenPause();
    Click(*pause, "Restart");
    auto* confirm = Top();
    ASSERT_EQ(TopType(), "confirm_restart");
    Frames(3);
    Click(*confirm, "No");
    Frames(30);
    EXPECT_EQ(TopType(), "pause") << "a refused restart leaves the pause panel open";
    EXPECT_TRUE(results.empty());

    GameData::instance().ToggleNoAds(true);
    // A saved game and the pause flag are set up first, so that the checks below can show the
    // confirmed restart clearing both.
    GameData::instance().SetGameData("saved");
    G::isPaused = true;
    Click(*pause, "Restart");
    Frames(3);
    Click(*Top(), "Yes");
    Frames(60);
    EXPECT_EQ(TopType(), "STATIC");
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(GameData::instance().GetGameData(), "") << "the saved game is cleared";
    EXPECT_FALSE(G::isPaused);

    // With ads on the interstitial comes between.
    GameData::instance().ToggleNoAds(false);
    Tavik::AdControl::instance().Init({{"INTERSTITIAL", "unit/interstitial"}}, false, true, false);
    // The failure count is touched before the restart, so that the 0 read at the end speaks for
    // the shown interstitial.
    GameData::instance().IncrInterstitialFailureCount(false, 0);
    OpenPause();
    Click(*Top(), "Restart");
    Frames(3);
    Click(*Top(), "Yes");
    // Two frames are enough to see the interstitial on top; the three seconds after that let it
    // run and close, and only then is the second result in.
    Frames(2);
    EXPECT_EQ(TopType(), "ad_interstitial");
    Seconds(3);
    EXPECT_EQ(TopType(), "STATIC");
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(GameData::instance().GetInterstitialFailureCount(), 0) << "a shown interstitial resets the pacing";
}

// The cases without confirmation come first, because a confirmation stays in GameData and would
// spoil their check. One star confirms just as five do, while three stars and closing do not.
TEST_F(MenusTest, TheReviewPanelActsOnTheRating) {
    Panel("review", "type: PanelReview, btnClose: \"@Close\", btnStar1: \"@S1\", btnStar3: \"@S3\", btnStar5: \"@S5\"",
          Buttons({"Close", "S1", "S3", "S5"}));
    Load();
    struct Case {
        const char* button;
        bool confirmed;
        // Part of the expected event text. The five-star button reports "yes" and not its star
        // number.
        const char* report;
    };
    for (const Case c : {Case{"Close", false, "button=close"}, Case{"S3", false, "button=star3"},
                         Case{"S1", true, "button=star1"}, Case{"S5", true, "button=yes"}}) {
        // Counts up before each opening, so that the 0 below comes from showing the panel.
        GameData::instance().IncrReviewWaitCount();
        auto* review = Open("review");
        EXPECT_EQ(GameData::instance().GetReviewWaitCount(), 0) << "showing it starts the pacing over";
        Click(*review, c.button);
        Frames(30);
        EXPECT_EQ(TopType(), "STATIC") << c.button;
        EXPECT_EQ(GameData::instance().IsConfirmedReview(), c.confirmed) << c.button;
        EXPECT_TRUE(Reported(c.report)) << c.button;
    }
}

}  // namespace
