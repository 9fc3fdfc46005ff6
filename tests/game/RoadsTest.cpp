// The whole game as a player walks it, by touch and the back key alone, from the splash through
// play to the title and back: the first start, a lost level with its revives, the shops and chests,
// the options, and the same offers without a network.
#include <cstdlib>
#include <map>

#include "GameFixture.h"
#include "engine/widgets/Toggle.h"
#include "foundation/time/TimeUtil.h"
#include "game/data/Constants.h"
#include "game/data/G.h"
#include "game/data/Game.h"
#include "game/field/VObstacle.h"
#include "game/field/VUnit.h"
#include "game/screens/rewards/PanelAttend.h"
#include "game/screens/rewards/PanelItemBuy.h"
#include "services/achievements/AchieveControl.h"
#include "services/ads/AdControl.h"
#include "services/social/SocialControl.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "ui/localization/LanguageSettings.h"

namespace {

// Each test gets a fresh fixture and drives the running engine through it: it prepares the player
// in GameData and the stored preferences, loads a scene or calls Start, then alternates taps with
// timed waits. A tap goes to whatever is on screen at that moment, so each one that opens a panel
// or scene is followed by a wait before the next. Results are read from three places: the labels
// and objects shown, the live GameData, and a second GameData loaded from storage.
class RoadTest : public GameTest {
protected:
    // The variable is set again for each test, because the test framework builds a new fixture
    // every time. The last argument overwrites an existing value, so the "0" that the offline test
    // sets in this process can't reach a test that runs after it.
    RoadTest() { setenv("GORPY_ONLINE", "1", 1); }

    /// Starts the program as it starts itself: on the splash scene.
    void StartFromSplash() {
        engine.LoadSceneNow("Splash");
        Frames(2);
    }
    bool OnScene(const std::string& key) { return scene().key() == key; }
    /// Waits until the scene of `key` has arrived and its root panel has opened.
    /// Waits until the scene of `key` has arrived, its root panel has opened and the transition
    /// cover has gone.
    bool WaitScene(const std::string& key, double seconds = 10) {
        // The order of the checks matters. The scene key is compared first, then the controller
        // and its root panel are tested for null before isOpened is asked, since the wait also
        // polls while a scene is still being set up. A scene without a cover counts as uncovered.
        return WaitFor(
            [&] {
                if (!OnScene(key) || !Tavik::UINavigationController::instance() || !nav().rootPanel() ||
                    !nav().rootPanel()->isOpened())
                    return false;
                engine::Object* cover = scene().Find("UI Root/Cover");
                return !cover || !cover->activeSelf();
            },
            seconds);
    }
    // Find gives null for an unknown path and the result is dereferenced at once, so the path must
    // exist in the current scene. Call this only after the scene has arrived.
    void TapInScene(const std::string& path) { Tap(*scene().Find(path)); }
    void Back() {
        input.Push(engine::WindowEvent{engine::WindowEvent::Type::Back});
        Frames(2);
    }
    // The object at the path must itself carry a Label; a parent or sibling of the label won't do.
    std::string TextInFront(const std::string& path) {
        return InFront(path).GetComponent<engine::widgets::Label>()->text;
    }
    /// Plays the level's last shot into nothing, so that the level is lost.
    void LoseLevel() {
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // follow it with their own wait for the game_continue panel, which stops them if the level
        // was not lost.
        ASSERT_TRUE(WaitForAim());
        // The count is moved to one below the limit, so with a limit of 20, for example, it
        // becomes 19 and a single shot remains. UpdateMove then brings the screen in line with the
        // changed model before the shot is fired.
        model().levelShootCount = model().GetShootLimit() - 1;
        screen().UpdateMove();
        ShootAt(Miss());
    }
    /// The player's state as the next start of the program reads it.
    std::unique_ptr<GameData> Restarted() {
        prefs->Commit();
        return GameData::Load();
    }
};

TEST_F(RoadTest, AFirstStartGoesFromTheSplashThroughLevelOneToTheTitleAndOnToLevelTwo) {
    StartFromSplash();
    // Together with the next wait this brackets the splash: it must still be there after two
    // frames and 1.5 seconds, and must have given way to play within about 5 seconds more.
    Seconds(1.5);
    EXPECT_TRUE(OnScene("Splash")) << "the splash waits";
    ASSERT_TRUE(WaitScene("Game", 5)) << "nothing played yet: straight into the first level";
    ASSERT_TRUE(WaitForAim());
    EXPECT_EQ(model().levelId(), 1);
    EXPECT_TRUE(screen().widTutorialStep1->activeSelf()) << "the first level shows its hints";

    PlayUntil([this] { return Cleared(); }, 30);
    ASSERT_TRUE(WaitPanel("stage_clear", 15));
    // The expected number is worked out from the score by the model's own rule, so the test holds
    // for any result of the played level. With 2 stars, Star1 and Star2 must have grown to scale 1
    // and Star3 must still be at 0. The two seconds let the stars finish growing before they are
    // measured.
    const int stars = model().GetEarnedStar(GameData::instance().GetScore());
    Seconds(2);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(InFront("Window/Stars/Star" + std::to_string(i)).localScale().x, i <= stars ? 1.0f : 0.0f, 0.01f)
            << "star " << i << " of " << stars;

    // An interstitial is due after the first clear; with nobody watching it closes by itself.
    TapInFront("Window/Continue");
    ASSERT_TRUE(WaitPanel("ad_interstitial", 5));
    // The flag is up while the advertisement is in front and must be down again once the title has
    // arrived. No tap happens in between, so the change of scene also shows that the advertisement
    // ended without input.
    EXPECT_TRUE(G::isOpenedAds);
    ASSERT_TRUE(WaitScene("Title", 10));
    EXPECT_FALSE(G::isOpenedAds);

    // The first visit after a clear opens the calendar on day 1; its prize counts into the coins.
    ASSERT_TRUE(WaitPanel("attend", 5));
    // Still zero here: neither clearing the level nor opening the calendar pays coins, so the 300
    // checked below come from the claim alone.
    EXPECT_EQ(GameData::instance().GetCoin(), 0);
    TapInFront("Window/Claim");
    ASSERT_TRUE(WaitPanel("reward_attend", 5));
    EXPECT_FALSE(InFront("Window/Buttons").activeSelf()) << "the button waits for the coins";
    std::vector<std::string> counted;
    // The counter is sampled after every frame, for at most 240 frames, and the loop ends on the
    // frame that shows the buttons. The last sample is therefore what the player sees when the
    // button appears. Samples such as 0, 120, 300 pass the checks below, while a jump from 0 to
    // 300 fails for want of a value in between.
    for (int i = 0; i < 240 && !InFront("Window/Buttons").activeSelf(); ++i) {
        Frames(1);
        counted.push_back(TextInFront("Coins/Count"));
    }
    EXPECT_TRUE(std::any_of(counted.begin(), counted.end(), [](const std::string& n) {
        return std::stoi(n) > 0 && std::stoi(n) < 300;
    })) << "the counter rolls up";
    EXPECT_EQ(counted.back(), "300");
    EXPECT_EQ(GameData::instance().GetCoin(), 300);
    TapInFront("Window/Buttons/Collect");
    ASSERT_TRUE(WaitFor([this] { return !nav().hasOpenedPanel(); }, 5)) << "the calendar closes with its prize";
    EXPECT_EQ(scene().Find("UI Root/Title/Top/Coins/Count")->GetComponent<engine::widgets::Label>()->text, "300");

    // Play opens the preview of level 2, which starts it.
    TapInScene("UI Root/Title/Bottom/PlayHolder/Play");
    ASSERT_TRUE(WaitPanel("stage_ready", 5));
    EXPECT_EQ(TextInFront("Window/Ribbon/Title"), "LEVEL 2");
    TapInFront("Window/Start");
    ASSERT_TRUE(WaitScene("Game", 10));
    ASSERT_TRUE(WaitForAim());
    EXPECT_EQ(model().levelId(), 2);
    // The message is only evaluated when the check fails, which is when the list has an entry, so
    // front() is never called on an empty list. The same line closes most of the tests.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RoadTest, ALostLevelIsRevivedForCoinsThenEndsInGameOverAndRestartsFromThePreview) {
    GameData& player = GameData::instance();
    // With level 1 cleared, Start goes to level 2. This level is lost below, not cleared, which is
    // why the retry at the end must lead to level 2 again.
    player.SetLastClearedLevel(1, true);
    // Storing today's date as the last visit keeps the calendar from opening on the title, where
    // it would get in front of the preview this test waits for. The first test leaves the key
    // unset and does meet the calendar.
    Tavik::EncryptedPrefStore::SetString(ATTEND_VISIT_KEY, Tavik::TimeUtil::GetYYYYMMDD());
    // The 150 coins are chosen to cover exactly one revive: the first costs 100 and leaves 50, the
    // second costs 200 and can't be paid.
    player.IncrCoin(150, false);
    Start();
    LoseLevel();
    ASSERT_TRUE(WaitPanel("game_continue", 15));
    EXPECT_EQ(TextInFront("Window/Revive/Price"), "100");
    TapInFront("Window/Revive");
    ASSERT_TRUE(WaitForAim()) << "the revive pays for five more shots";
    EXPECT_EQ(player.GetCoin(), 50);
    EXPECT_EQ(model().GetRemainShootCount(), 5);

    // The second revive costs 200: too few coins.
    model().levelShootCount += 4;
    ShootAt(Miss());
    ASSERT_TRUE(WaitPanel("game_continue", 15));
    EXPECT_EQ(TextInFront("Window/Revive/Price"), "200");
    TapInFront("Window/Revive");
    ASSERT_TRUE(WaitPanel("need_coin", 5)) << "the player is told why";
    TapInFront("Window/Ok");
    ASSERT_TRUE(WaitPanel("game_continue", 5)) << "and may still give up";
    EXPECT_EQ(player.GetCoin(), 50);
    // The refused attempt must leave both the coins and the revive count untouched. Had it been
    // counted, the player would have been charged a step without getting any shots.
    EXPECT_EQ(player.GetReviveCount(), 1);
    TapInFront("Window/Close");
    ASSERT_TRUE(WaitPanel("game_over", 5));

    // Retry: the interstitial (shown whatever the pacing), then the title opens the next level's
    // preview by itself.
    TapInFront("Window/Retry");
    ASSERT_TRUE(WaitPanel("ad_interstitial", 5));
    ASSERT_TRUE(WaitScene("Title", 10));
    ASSERT_TRUE(WaitPanel("stage_ready", 5));
    TapInFront("Window/Start");
    ASSERT_TRUE(WaitScene("Game", 10));
    ASSERT_TRUE(WaitForAim());
    EXPECT_EQ(model().levelId(), 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RoadTest, ItemsAreBoughtInPlayForCoinsAndForAVideo) {
    GameData& player = GameData::instance();
    player.SetLastClearedLevel(1, true);
    // The bomb costs 300, which leaves 100. The missile costs 500, as the coin purchase in the
    // offline test shows, so here only the video can pay for it.
    player.IncrCoin(400, false);
    Start();
    ASSERT_TRUE(WaitForAim());
    Tavik::AdControl::instance().Init(Constants::AD_OPTIONS(), false, true, false);

    // The shop of one item, as an item button opens it.
    const int bombs = player.GetItemBomb();
    // The panel is pushed directly, without an item button, and the cast gives null if the pushed
    // panel is of another type. Init tells the shop which product it sells and has to run before
    // the price is read or Buy is tapped.
    auto* shop = dynamic_cast<PanelItemBuy*>(nav().PushPanel("item_buy"));
    ASSERT_TRUE(shop);
    shop->Init(ProductInfo(ProductItemType::bomb, 0, 1, Money::NOT_AVAILABLE));
    ASSERT_TRUE(WaitPanel("item_buy"));
    EXPECT_EQ(TextInFront("Window/Buy/Price"), "300");
    TapInFront("Window/Buy");
    // "STATIC" is the type found on top once the shop has closed and the in-game screen is in
    // front again, so this wait means that the purchase is over.
    ASSERT_TRUE(WaitFor([this] { return TopType() == "STATIC"; }, 5));
    EXPECT_EQ(player.GetCoin(), 100);
    EXPECT_EQ(player.GetItemBomb(), bombs + 1) << "the item is added at once";

    const int missiles = player.GetItemMissile();
    shop = dynamic_cast<PanelItemBuy*>(nav().PushPanel("item_buy"));
    shop->Init(ProductInfo(ProductItemType::missile, 0, 1, Money::NOT_AVAILABLE));
    ASSERT_TRUE(WaitPanel("item_buy"));
    TapInFront("Window/Video");
    ASSERT_TRUE(WaitPanel("ad_video", 5));
    ASSERT_TRUE(WaitFor([this] { return TopType() == "STATIC"; }, 10)) << "watched to its end";
    EXPECT_EQ(player.GetItemMissile(), missiles + 1);
    EXPECT_EQ(player.GetCoin(), 100) << "a video costs no coins";
    EXPECT_TRUE(Game::passInterstitial);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RoadTest, ChestsOfBothKindsAreClaimedOneIsDoubledAndOneIsNotReady) {
    GameData& player = GameData::instance();
    player.SetLastClearedLevel(player.levelTotal(), true);
    Tavik::EncryptedPrefStore::SetString(ATTEND_VISIT_KEY, Tavik::TimeUtil::GetYYYYMMDD());
    Tavik::AdControl::instance().Init(Constants::AD_OPTIONS(), false, true, false);
    engine.LoadSceneNow("Title");
    Seconds(1);
    EXPECT_TRUE(scene().Find("UI Root/Title/Bottom/AllClear")->activeSelf()) << "every level is cleared";

    // The progress is set back from the last level to 5, and the title is loaded again so that it
    // is built from the new values. Level 5 reaches the level milestone of 5, and 12 stars pass
    // the star milestone of 10, so both chests are ready.
    player.SetLastClearedLevel(5, true);
    player.IncrStar(12);
    engine.LoadSceneNow("Title");
    Seconds(1);
    EXPECT_FALSE(scene().Find("UI Root/Title/Bottom/AllClear")->activeSelf()) << "levels are left to play";
    EXPECT_TRUE(scene().Find("UI Root/Title/Chests/Level/Ready")->activeSelf());
    EXPECT_TRUE(scene().Find("UI Root/Title/Chests/Star/Ready")->activeSelf());

    // The level chest: opened with a tap, then its prize again for a video.
    TapInScene("UI Root/Title/Chests/Level");
    ASSERT_TRUE(WaitPanel("reward_level_claim", 5));
    Back();
    EXPECT_EQ(TopType(), "reward_level_claim") << "the chest must be opened first";
    TapInFront("Window/Open");
    // Both conditions are needed before the next tap: the buttons must be visible, and the input
    // blocker that is up during the opening must be gone.
    ASSERT_TRUE(WaitFor([this] { return InFront("Window/Buttons").activeSelf() && !nav().isOpenedBlocker(); }, 6));
    EXPECT_EQ(player.GetCoin(), 300);
    TapInFront("Window/Buttons/Double");
    ASSERT_TRUE(WaitPanel("ad_video", 5));
    ASSERT_TRUE(WaitPanel("reward_chest_more", 10));
    EXPECT_EQ(TextInFront("Window/Chest/Prize/Amount"), "+300");
    ASSERT_TRUE(WaitFor([this] { return InFront("Window/Buttons").activeSelf() && !nav().isOpenedBlocker(); }, 6));
    // The coins run through the test as 0, 300 from the level chest, 600 after the video repeats
    // that prize, and 800 after the star chest adds 200.
    EXPECT_EQ(player.GetCoin(), 600);
    TapInFront("Window/Buttons/Collect");
    ASSERT_TRUE(WaitFor([this] { return !nav().hasOpenedPanel(); }, 5)) << "both panels close";
    EXPECT_TRUE(scene().Find("UI Root/Title/Chests/Level/Normal")->activeSelf()) << "the next milestone is 10";

    // The star chest, taken once.
    TapInScene("UI Root/Title/Chests/Star");
    ASSERT_TRUE(WaitPanel("reward_star_claim", 5));
    TapInFront("Window/Open");
    ASSERT_TRUE(WaitFor([this] { return InFront("Window/Buttons").activeSelf() && !nav().isOpenedBlocker(); }, 6));
    EXPECT_EQ(player.GetCoin(), 800);
    TapInFront("Window/Buttons/Collect");
    ASSERT_TRUE(WaitFor([this] { return !nav().hasOpenedPanel(); }, 5));

    // The level chest is not ready: it says what is missing.
    TapInScene("UI Root/Title/Chests/Level");
    ASSERT_TRUE(WaitPanel("reward_level_no", 5));
    EXPECT_EQ(TextInFront("Window/Text"), "Clear level 10 to open it!");
    Back();
    ASSERT_TRUE(WaitFor([this] { return !nav().hasOpenedPanel(); }, 5));
    // The list holds the milestone, and holds it once: doubling the prize with a video must not
    // record a second claim. The visit to the chest that was not ready must add nothing either.
    EXPECT_EQ(Restarted()->claimedRewardLevel(), std::vector<int>{5}) << "claims are stored";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RoadTest, ClearingTheThirdLevelAsksForAReview) {
    GameData::instance().SetLastClearedLevel(2, true);
    Start();
    ASSERT_TRUE(WaitForAim());
    ASSERT_EQ(model().levelId(), 3);
    // Each stage is played a little, then its missions count as met.
    for (int stage = 0; stage < 3 && !Cleared(); ++stage) {
        PlayUntil([this] { return Cleared(); }, 3);
        if (WaitFor([this] { return Cleared() || screen().CanInteraction(false); }, 20) && !Cleared())
            screen().NextStage();
        WaitFor([this] { return Cleared() || (!screen().waitStageReady && screen().CanInteraction(false)); }, 20);
    }
    // The first wait only asks which panel is on top and prints its type on failure; the one after
    // it makes sure that the prompt can be tapped.
    ASSERT_TRUE(WaitFor([this] { return TopType() == "review"; }, 20)) << TopType();
    ASSERT_TRUE(WaitPanel("review"));
    TapInFront("Window/Stars/Star5");
    ASSERT_TRUE(WaitPanel("stage_clear", 5)) << "the rating closes the prompt";
    EXPECT_TRUE(GameData::instance().IsConfirmedReview());
    EXPECT_TRUE(Restarted()->IsConfirmedReview()) << "and it is asked no more";
}

TEST_F(RoadTest, PauseAndOptionsChangeTheSettingsAndEachChoiceHoldsAfterARestart) {
    GameData& player = GameData::instance();
    player.SetLastClearedLevel(1, true);
    Tavik::EncryptedPrefStore::SetString(ATTEND_VISIT_KEY, Tavik::TimeUtil::GetYYYYMMDD());
    Start();
    ASSERT_TRUE(WaitForAim());
    Back();
    ASSERT_TRUE(WaitPanel("pause", 5)) << "the back key pauses play";
    EXPECT_TRUE(screen().object().activeSelf()) << "the in-game screen stays under the pause panel";
    for (const char* option : {"Sound", "Music", "Vibration"})
        TapInFront(std::string("Window/") + option + "/Box");
    EXPECT_FALSE(player.useSFX());
    EXPECT_FALSE(player.useBGM());
    EXPECT_FALSE(player.useVibrate());

    auto& languages = Tavik::LanguageSettings::instance();
    const std::vector<std::string> codes = languages.GetLanguageCodes();
    ASSERT_EQ(codes.size(), 5u);
    TapInFront("Window/Language/Button");
    // The language is read after the first press, so the test doesn't depend on the one it starts
    // in. The first press must give one of the listed codes, and the second must give a different
    // one.
    const std::string chosen = languages.GetLanguageCode();
    ASSERT_NE(std::find(codes.begin(), codes.end(), chosen), codes.end());
    TapInFront("Window/Language/Button");
    const std::string next = languages.GetLanguageCode();
    EXPECT_NE(next, chosen) << "each press takes the next language";
    // The caption is read two frames after the press, to give the labels time to change. Each
    // language is named in itself: if the second press gives "de", the caption must be "Deutsch".
    Frames(2);
    const std::map<std::string, std::string> names{
        {"en", "English"}, {"es", "Español"}, {"fr", "Français"}, {"de", "Deutsch"}, {"ko", "한국어"}};
    EXPECT_EQ(TextInFront("Window/Language/Button/Caption"), names.at(next)) << "the texts follow the language";

    TapInFront("Window/Grid/Privacy");
    ASSERT_TRUE(WaitPanel("privacy_policy", 5));
    Back();
    ASSERT_TRUE(WaitPanel("pause", 5));

    ASSERT_TRUE(InFront("Window/Grid/SignIn").activeSelf());
    TapInFront("Window/Grid/SignIn");
    // This panel comes and goes by itself, so the test first has to catch it on top and then waits
    // for the pause panel to return.
    ASSERT_TRUE(WaitFor([this] { return TopType() == "social_login"; }, 2)) << "the wait panel shows while signing in";
    ASSERT_TRUE(WaitPanel("pause", 5));
    EXPECT_FALSE(nav().isOpenedBlocker()) << "no input blocker is left behind";
    EXPECT_TRUE(Tavik::SocialControl::instance().canUse());
    EXPECT_TRUE(InFront("Window/Grid/SignOut").activeSelf());
    EXPECT_FALSE(InFront("Window/Grid/SignIn").activeSelf());
    // Neither button may leave the player stuck: after each one the pause panel must be in front
    // again with input free, which the next tap in the loop depends on.
    for (const char* screenButton : {"Window/Grid/Leaderboard", "Window/Grid/Achievements"}) {
        TapInFront(screenButton);
        ASSERT_TRUE(WaitPanel("pause", 5)) << screenButton;
        EXPECT_FALSE(nav().isOpenedBlocker()) << screenButton;
    }

    // Restart, confirmed, ends the level.
    TapInFront("Window/Restart");
    ASSERT_TRUE(WaitPanel("confirm_restart", 5));
    TapInFront("Window/Yes");
    ASSERT_TRUE(WaitPanel("game_over", 10));

    // The next start finds every choice.
    std::unique_ptr<GameData> again = Restarted();
    EXPECT_FALSE(again->useSFX());
    EXPECT_FALSE(again->useBGM());
    EXPECT_FALSE(again->useVibrate());
    // The language is kept under its own key in the preferences and not in GameData, so it is read
    // from there.
    EXPECT_EQ(Tavik::EncryptedPrefStore::GetString(Tavik::LanguageSettings::PF_KEY_LANGUAGE, ""), next);
    EXPECT_TRUE(Tavik::SocialControl::instance().isLogInSuccessed());

    // The title's options are the same panel; a choice there holds too.
    TapInFront("Window/Close");
    ASSERT_TRUE(WaitScene("Title", 10));
    TapInScene("UI Root/Title/Top/Options");
    ASSERT_TRUE(WaitPanel("option", 5));
    // The box must show the choice made in the pause panel. One more tap turns the sound on again,
    // and the reload below must find it on.
    EXPECT_FALSE(InFront("Window/Sound/Box").GetComponent<engine::widgets::Toggle>()->value());
    TapInFront("Window/Sound/Box");
    Back();
    ASSERT_TRUE(WaitFor([this] { return !nav().hasOpenedPanel(); }, 5));
    EXPECT_TRUE(Restarted()->useSFX());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RoadTest, TheBackKeyClosesPanelsAndOnTheTitleQuits) {
    GameData::instance().SetLastClearedLevel(1, true);
    Tavik::EncryptedPrefStore::SetString(ATTEND_VISIT_KEY, Tavik::TimeUtil::GetYYYYMMDD());
    engine.LoadSceneNow("Title");
    Seconds(1);
    TapInScene("UI Root/Title/Top/Options");
    ASSERT_TRUE(WaitPanel("option", 5));
    Back();
    // The second press must wait until the first has closed the options. Only with no panel open
    // does the back key reach the title's root panel, and the quit flag must still be down at that
    // point.
    ASSERT_TRUE(WaitFor([this] { return !nav().hasOpenedPanel(); }, 5));
    EXPECT_FALSE(engine.quitRequested());
    Back();
    EXPECT_TRUE(engine.quitRequested()) << "the title's root panel quits";
}

TEST_F(RoadTest, WithoutANetworkTheVideoOffersAreRefusedPlainlyAndNothingIsTakenOrLost) {
    GameData& player = GameData::instance();
    player.SetLastClearedLevel(4, true);
    player.IncrStar(12);
    // The coins are followed to the end: 150, 450 after the calendar's 300, 650 after the star
    // chest's 200, 150 after a missile for 500, and 50 after a revive for 100.
    player.IncrCoin(150, false);
    Tavik::AdControl::instance().Init(Constants::AD_OPTIONS(), false, true, false);
    // The network is switched off before the title loads, so every offer in this test is first
    // shown offline. The date of the last visit is left unset on purpose, since the calendar is
    // the first offer to be checked.
    setenv("GORPY_ONLINE", "0", 1);
    engine.LoadSceneNow("Title");
    Frames(2);

    // The calendar: today's prize is granted; doubling it is refused.
    ASSERT_TRUE(WaitPanel("attend", 5));
    auto* doubling = InFront("Window/Double").GetComponent<engine::widgets::Button>();
    EXPECT_FALSE(doubling->isEnabled()) << "the video offer is shown disabled";
    // The disabled button is tapped all the same: looking disabled is not enough, the tap must
    // also have no effect. The chest and the shop below are checked in the same way.
    TapInFront("Window/Double");
    EXPECT_EQ(TopType(), "attend") << "a tap on it opens nothing";
    TapInFront("Window/Claim");
    ASSERT_TRUE(WaitPanel("reward_attend", 5));
    ASSERT_TRUE(WaitFor([this] { return InFront("Window/Buttons").activeSelf() && !nav().isOpenedBlocker(); }, 6));
    EXPECT_EQ(player.GetCoin(), 450);
    TapInFront("Window/Buttons/Collect");
    ASSERT_TRUE(WaitFor([this] { return !nav().hasOpenedPanel(); }, 5));

    // A chest: its prize is taken; the video for more is refused.
    TapInScene("UI Root/Title/Chests/Star");
    ASSERT_TRUE(WaitPanel("reward_star_claim", 5));
    TapInFront("Window/Open");
    ASSERT_TRUE(WaitFor([this] { return InFront("Window/Buttons").activeSelf() && !nav().isOpenedBlocker(); }, 6));
    EXPECT_EQ(player.GetCoin(), 650);
    EXPECT_FALSE(InFront("Window/Buttons/Double").GetComponent<engine::widgets::Button>()->isEnabled());
    TapInFront("Window/Buttons/Double");
    EXPECT_EQ(TopType(), "reward_star_claim");
    EXPECT_EQ(player.GetCoin(), 650) << "nothing more, nothing less";
    TapInFront("Window/Buttons/Collect");
    ASSERT_TRUE(WaitFor([this] { return !nav().hasOpenedPanel(); }, 5));

    // In play: an item for a video is refused; the coin offer still works.
    TapInScene("UI Root/Title/Bottom/PlayHolder/Play");
    ASSERT_TRUE(WaitPanel("stage_ready", 5));
    TapInFront("Window/Start");
    ASSERT_TRUE(WaitScene("Game", 10));
    ASSERT_TRUE(WaitForAim());
    const int missiles = player.GetItemMissile();
    auto* shop = dynamic_cast<PanelItemBuy*>(nav().PushPanel("item_buy"));
    shop->Init(ProductInfo(ProductItemType::missile, 0, 1, Money::NOT_AVAILABLE));
    ASSERT_TRUE(WaitPanel("item_buy"));
    EXPECT_FALSE(InFront("Window/Video").GetComponent<engine::widgets::Button>()->isEnabled());
    TapInFront("Window/Video");
    EXPECT_EQ(TopType(), "item_buy");
    TapInFront("Window/Buy");
    ASSERT_TRUE(WaitFor([this] { return TopType() == "STATIC"; }, 5));
    EXPECT_EQ(player.GetItemMissile(), missiles + 1);
    EXPECT_EQ(player.GetCoin(), 150);

    // The revive is paid in coins and needs no network.
    LoseLevel();
    ASSERT_TRUE(WaitPanel("game_continue", 15));
    TapInFront("Window/Revive");
    ASSERT_TRUE(WaitForAim());
    EXPECT_EQ(player.GetCoin(), 50);

    // The reload shows that the offline purchases and claims were stored. The star chest is
    // recorded by its milestone of 10, not by the 12 stars the player held.
    std::unique_ptr<GameData> again = Restarted();
    EXPECT_EQ(again->GetCoin(), 50);
    EXPECT_EQ(again->GetItemMissile(), missiles + 1);
    EXPECT_EQ(again->claimedRewardStar(), std::vector<int>{10});
    EXPECT_EQ(again->GetRewardAdViewCount(0), 0) << "no video was counted";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
