/*
 * Follows the player's data from its first defaults through changes, published values and
 * restarts. Most tests change GameData through its setters and then look at up to three places:
 * the getter, the value bound under a name, and a second GameData loaded from the reopened store.
 * Watch sees only what is published after it is called, so it comes before the change. Settings
 * files likewise have to be written before the first GameData::instance() of a test.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/data/Game.h"
#include "game/data/GameDataFixture.h"
#include "game/data/GameDataKeys.h"
#include "services/device/VibrationControl.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace Prefs = Tavik::EncryptedPrefStore;
using Tavik::DataValue;

namespace {

TEST_F(GameDataTest, AFreshPlayerStartsWithTheDefaultsAndStoresThem) {
    GameData& d = GameData::instance();
    EXPECT_EQ(d.GetCoin(), 0);
    EXPECT_EQ(d.GetItemBomb(), 0);
    EXPECT_EQ(d.GetItemMissile(), 0);
    EXPECT_EQ(d.GetUnits(), std::vector<int>{1});
    EXPECT_EQ(d.GetSelectedUnit(), 1);
    EXPECT_EQ(d.GetLastPlayedLevel(), -1);
    EXPECT_EQ(d.GetLastClearedLevel(), -1);
    // A player who has cleared nothing has -1 stored, yet the next level is 1 and not -1 + 1 = 0.
    // After a real clear it is the level plus one, so 5 gives 6.
    EXPECT_EQ(d.GetNextLevel(), 1);
    EXPECT_TRUE(d.useSFX() && d.useBGM() && d.useVibrate());
    EXPECT_FALSE(d.IsNoAds());
    EXPECT_EQ(d.GetInterstitialCount(), -1);
    EXPECT_EQ(d.levelTotal(), 3);
    EXPECT_EQ(Prefs::GetInt(GameData::FB_DATA_VERSION), 2);

    using namespace GameDataKeys;
    // A getter would return the default even if nothing had been written, so the store itself is
    // asked for each key.
    for (auto key : {USE_SFX,
                     USE_BGM,
                     USE_VIBRATE,
                     NO_ADS,
                     WAIT_INTERSTITIAL_COUNT,
                     COIN,
                     COIN_QUEUE,
                     ITEM_BOMB,
                     ITEM_MISSILE,
                     ITEM_BOMB_QUEUE,
                     ITEM_MISSILE_QUEUE,
                     UNITS,
                     SELECTED_UNIT,
                     NEW_UNITS,
                     LAST_PLAYED_LEVEL,
                     LAST_CLEARED_LEVEL,
                     SCORE_BEST,
                     HEART,
                     STARS,
                     CLAIMED_REWARD_LEVEL,
                     CLAIMED_REWARD_STAR})
        EXPECT_TRUE(Prefs::HasKey(key)) << key;

    EXPECT_EQ(Bound(d, "COIN"), DataValue(0));
    EXPECT_EQ(Bound(d, "NEXT_LEVEL"), DataValue(1));
    EXPECT_EQ(Bound(d, "SETTING_USE_SFX"), DataValue(true));
    EXPECT_EQ(Bound(d, "SCORE_NOW_P"), DataValue(0.0f));
    EXPECT_EQ(Bound(d, "SHOP_AD_REWARD_AMOUNT"), DataValue(150));
    EXPECT_EQ(Bound(d, "PRICE_REVIVE"), DataValue(0));
    EXPECT_EQ(Tavik::DataContext::context(), &d);
}

TEST_F(GameDataTest, ValuesSurviveARestart) {
    GameData& d = GameData::instance();
    d.IncrCoin(50, false);
    // The last argument chooses the queue. 50 goes to the balance at once and 100 waits, so this
    // run still sees 50 while the next start finds 50 + 100 = 150 and an empty queue.
    EXPECT_TRUE(d.IncrCoin(100, true));
    EXPECT_EQ(d.GetCoin(), 50) << "a queued grant waits";
    d.IncrItemBomb(2, false);
    d.IncrItemMissile(3, true);
    d.AddUnit(4);
    d.SetSelectedUnit(4);
    d.SetLastPlayedLevel(3);
    d.SetLastClearedLevel(2, false);
    d.SetScore(700);
    d.UpdateBestScore();
    d.IncrStar(5);
    d.ClaimRewardLevel(5);
    d.ClaimRewardStar(10);
    d.ToggleBGM();
    d.SetTutorialFlag("first_shoot");
    d.SetConfirmedReview();
    d.IncrRewardAdViewCount(11);
    d.SetGameData("slot");

    // Restart saves and reopens the store, and Load then builds a separate object from the file.
    // What next returns therefore comes from storage and not from the memory of d.
    auto next = Restart();
    EXPECT_EQ(next->GetCoin(), 150) << "the queue left by the last run is applied at the start";
    EXPECT_EQ(next->GetCoinQueue(), 0);
    EXPECT_EQ(Bound(*next, "COIN"), DataValue(150));
    EXPECT_EQ(next->GetItemBomb(), 2);
    EXPECT_EQ(next->GetItemMissile(), 3);
    EXPECT_EQ(next->GetUnits(), (std::vector<int>{1, 4}));
    EXPECT_EQ(next->GetNewUnits(), std::vector<int>{4});
    EXPECT_EQ(next->GetSelectedUnit(), 4);
    EXPECT_EQ(next->GetLastPlayedLevel(), 3);
    EXPECT_EQ(next->GetNextLevel(), 3);
    EXPECT_EQ(next->GetScoreBest(), 700);
    EXPECT_EQ(Bound(*next, "SCORE_BEST_INGAME"), DataValue(700));
    EXPECT_EQ(next->GetStar(), 5);
    EXPECT_EQ(next->claimedRewardLevel(), std::vector<int>{5});
    EXPECT_EQ(next->claimedRewardStar(), std::vector<int>{10});
    EXPECT_TRUE(next->useSFX());
    EXPECT_FALSE(next->useBGM());
    EXPECT_TRUE(next->IsSetTutorialFlag("first_shoot"));
    EXPECT_FALSE(next->IsSetTutorialFlag("first_merge"));
    EXPECT_TRUE(next->IsConfirmedReview());
    EXPECT_EQ(next->GetRewardAdViewCount(11), 1);
    EXPECT_EQ(next->GetGameData(), "slot");
    EXPECT_EQ(next->GetScore(), 0) << "the run's score is not kept";
    EXPECT_EQ(next->GetInterstitialCount(), -1) << "pacing starts afresh at every start";
    EXPECT_EQ(Prefs::GetInt(GameData::FB_DATA_VERSION), 2);
}

TEST_F(GameDataTest, ATamperedValueReadsAsItsDefault) {
    // Coins and a second unit are stored first. The 0 and {1} read after the restart can then only
    // come from the rejected entries, not from a store that was empty all along.
    GameData::instance().IncrCoin(80, false);
    GameData::instance().AddUnit(6);
    prefs->SetInt("_COIN", 99999);         // edited by hand: the check entry no longer matches
    prefs->SetString("_UNITS", "broken");  // a damaged list
    auto next = Restart();
    EXPECT_EQ(next->GetCoin(), 0);
    EXPECT_EQ(next->GetUnits(), std::vector<int>{1}) << "a player always owns the initial units";
    EXPECT_EQ(next->GetSelectedUnit(), 1);
    // The second restart loads what the first one left in the file, so it shows that the broken
    // list was replaced there and not just ignored in memory.
    EXPECT_EQ(Restart()->GetUnits(), std::vector<int>{1}) << "and the repaired list is stored";
}

TEST_F(GameDataTest, ADecreaseBeyondTheBalanceChangesNothing) {
    GameData& d = GameData::instance();
    auto coins = Watch(d, "COIN");
    d.IncrCoin(50, false);
    EXPECT_FALSE(d.IncrCoin(-100, false));
    EXPECT_FALSE(d.DecrMoney({MoneyType::coin, 60}));
    EXPECT_TRUE(d.DecrMoney({MoneyType::coin, 20}));
    EXPECT_EQ(d.GetCoin(), 30);
    // Two values for four calls: 50 - 100 and 50 - 60 are refused and publish nothing, while 50 -
    // 20 publishes 30. A refused decrease is not cut down to the balance either.
    EXPECT_EQ(*coins, (std::vector<DataValue>{50, 30}));

    EXPECT_FALSE(d.HasItem(ProductItemType::bomb));
    EXPECT_FALSE(d.UseItem(ProductItemType::bomb));
    EXPECT_TRUE(d.IncrItem(ProductItemType::bomb, 1, false));
    EXPECT_TRUE(d.UseItem(ProductItemType::bomb));
    EXPECT_EQ(d.GetItemBomb(), 0);
    // Units and ad views are no countable balances, so these calls return false and add nothing.
    EXPECT_FALSE(d.IncrItem(ProductItemType::unit, 1, false));
    EXPECT_FALSE(d.IncrMoney({MoneyType::ad, 1}, false));

    // The limit is inclusive: a balance of 30 pays a price of 30 but not 31.
    EXPECT_TRUE(d.CanBuy(Money{MoneyType::coin, 30}));
    EXPECT_FALSE(d.CanBuy(Money{MoneyType::coin, 31}));
    EXPECT_TRUE(d.CanBuy(Money::DEFAULT_PRICE_AD));
    // The network state is asked for at each call, so the same object changes its answer. The
    // fixture's constructor sets the variable back to 1 for the next test.
    setenv("GORPY_ONLINE", "0", 1);
    EXPECT_FALSE(d.CanBuy(Money::DEFAULT_PRICE_AD)) << "a video needs the network";
    EXPECT_FALSE(d.CanBuy(Money::NOT_AVAILABLE));
}

TEST_F(GameDataTest, RewardQueuesBecomeBalancesWhenApplied) {
    GameData& d = GameData::instance();
    auto bombs = Watch(d, "ITEM_BOMB");
    d.IncrItemBomb(2, true);
    d.IncrCoin(300, true);
    EXPECT_TRUE(bombs->empty());
    d.ApplyRewardQueue();
    EXPECT_EQ(d.GetItemBomb(), 2);
    EXPECT_EQ(d.GetCoin(), 300);
    EXPECT_EQ(d.GetCoinQueue(), 0);
    d.ApplyRewardQueue();
    EXPECT_EQ(d.GetCoin(), 300) << "applied once";
    // One entry despite two calls of ApplyRewardQueue: the first moves the two bombs to the
    // balance and publishes 2, and the second finds the queue empty and publishes nothing.
    EXPECT_EQ(*bombs, std::vector<DataValue>{2});
}

TEST_F(GameDataTest, AUnitIsAddedOnce) {
    GameData& d = GameData::instance();
    d.AddUnit(1);
    EXPECT_TRUE(d.GetNewUnits().empty()) << "owned already";
    d.AddUnit(3);
    d.AddUnit(3);
    EXPECT_EQ(d.GetUnits(), (std::vector<int>{1, 3}));
    EXPECT_EQ(d.GetNewUnits(), std::vector<int>{3});
    d.ClearNewUnits();
    EXPECT_TRUE(Restart()->GetNewUnits().empty());
}

TEST_F(GameDataTest, LevelProgressPublishesTheNextLevel) {
    GameData& d = GameData::instance();
    auto next = Watch(d, "NEXT_LEVEL");
    auto last = Watch(d, "LAST_LEVEL");
    // With false the level can only rise, so 2 after 5 is ignored. With true it is set even if it
    // is lower, and the next level goes from 6 back to 3.
    d.SetLastClearedLevel(5, false);
    d.SetLastClearedLevel(2, false);
    EXPECT_EQ(d.GetLastClearedLevel(), 5);
    d.SetLastClearedLevel(2, true);
    EXPECT_EQ(d.GetLastClearedLevel(), 2);
    EXPECT_EQ(*next, (std::vector<DataValue>{6, 3})) << "the same value is published once";

    d.SetLastPlayedLevel(4);
    // The two values part here: the level now being played follows each call and becomes 2, while
    // the last played level keeps the highest, 4, and publishes nothing new.
    d.SetLastPlayedLevel(2);
    EXPECT_EQ(d.GetCurrPlayingLevel(), 2);
    EXPECT_EQ(d.GetLastPlayedLevel(), 4);
    EXPECT_EQ(*last, std::vector<DataValue>{4});
    EXPECT_EQ(Bound(d, "LEVEL"), DataValue(2));
}

TEST_F(GameDataTest, TheRunScoreFillsTheBarAndTheBestScoreIsPosted) {
    GameData& d = GameData::instance();
    auto now = Watch(d, "SCORE_NOW");
    auto bar = Watch(d, "SCORE_NOW_P");
    auto best = Watch(d, "SCORE_BEST");
    // The full score is still 0, and a share of it would mean dividing by zero, so only the score
    // itself is published.
    d.IncrScore(100);
    EXPECT_EQ(*now, std::vector<DataValue>{100});
    EXPECT_TRUE(bar->empty()) << "no bar without a full score";
    d.SetScoreMax(1000);
    d.IncrScore(400);
    d.IncrScore(1000);
    // The score goes from 100 to 500 and then to 1500 against a full score of 1000. The shares are
    // 0.5 and 1.5, and the second is held at 1.0 so that the bar cannot overfill.
    EXPECT_EQ(*bar, (std::vector<DataValue>{0.5f, 1.0f}));
    EXPECT_EQ(Bound(d, "SCORE_BEST_INGAME"), DataValue(1500));

    // Until this call the best score under SCORE_BEST has not moved, though the one shown in the
    // game already follows the run. Calling it once at the end posts 1500 a single time.
    d.UpdateBestScore();
    EXPECT_TRUE(d.isBestScore());
    EXPECT_EQ(*best, std::vector<DataValue>{1500});

    // These two belong to Game and not to GameData. They are given values other than their resting
    // ones so that the reset has something to clear.
    Game::isStarted = true;
    Game::continueCount = 2;
    d.IncrReviveCount();
    d.ResetInGameData();
    EXPECT_EQ(d.GetScore(), 0);
    EXPECT_EQ(d.GetScoreMax(), 0);
    EXPECT_EQ(d.GetReviveCount(), 0);
    EXPECT_FALSE(d.isBestScore());
    EXPECT_FALSE(Game::isStarted);
    EXPECT_EQ(Game::continueCount, 0);
    EXPECT_EQ(Bound(d, "SCORE_NOW_P"), DataValue(0.0f));
    d.SetScore(900);
    d.UpdateBestScore();
    EXPECT_FALSE(d.isBestScore()) << "900 does not beat 1500";
    EXPECT_EQ(d.GetScoreBest(), 1500);
}

TEST_F(GameDataTest, EachReviveCostsTheNextPrice) {
    GameData& d = GameData::instance();
    auto price = Watch(d, "PRICE_REVIVE");
    d.ResetReviveCount(0);
    for (int i = 0; i < 5; ++i)
        d.IncrReviveCount();
    // The reset and five increments are six updates, but only four prices are seen, as a price
    // equal to the one already published is not sent again. The steps end at 1000.
    EXPECT_EQ(*price, (std::vector<DataValue>{100, 200, 500, 1000}));
}

TEST_F(GameDataTest, TheReviewPromptWaitsForItsLevelsAndItsQuietTime) {
    GameData& d = GameData::instance();
    using L = AnalyticHelper::ReviewLocations;
    for (const auto& [cleared, shown] :
         std::vector<std::pair<int, bool>>{{-1, false}, {3, true}, {4, false}, {10, true}, {11, false}, {20, true}}) {
        d.SetLastClearedLevel(cleared, true);
        EXPECT_EQ(d.CanShowReview(L::result), shown) << cleared;
    }
    // The last cleared level is still 20, which allowed the prompt a moment ago, so the refusals
    // that follow come from the waiting time alone. It ends exactly at 10,799,000 + 1,000 =
    // 10,800,000 on the manual clock.
    d.ResetReviewWaitCount();
    EXPECT_FALSE(d.CanShowReview(L::result));
    clock.ShiftUtc(10'799'000);
    EXPECT_FALSE(d.CanShowReview(L::result));
    clock.ShiftUtc(1000);
    EXPECT_TRUE(d.CanShowReview(L::result));

    EXPECT_FALSE(d.CanShowReview(L::ingame));
    d.SetTutorialFlag("first_clear_level");
    // Asking has an effect at this place: the call that answers true also uses up the one chance,
    // so the same question right after it gets false. Code that only wants to look must not call
    // it first.
    EXPECT_TRUE(d.CanShowReview(L::ingame));
    EXPECT_FALSE(d.CanShowReview(L::ingame)) << "once";

    d.SetConfirmedReview();
    EXPECT_FALSE(d.CanShowReview(L::result));
    EXPECT_FALSE(d.CanShowReview());
}

TEST_F(GameDataTest, InterstitialsAndCrossPromotionArePaced) {
    WriteSettings("alwaysShowCrossPromotion: false\n");
    GameData& d = GameData::instance();
    // The count starts again with one step to go, so a single increment is enough to allow an ad.
    d.ResetInterstitial(1);
    EXPECT_FALSE(d.CanShowInterstitial());
    d.IncrInterstitialCount();
    EXPECT_TRUE(d.CanShowInterstitial());
    d.IncrInterstitialFailureCount(true, 0);
    EXPECT_TRUE(d.CanShowInterstitial()) << "one failure is forgiven";
    // The second failure in a row gives up on this ad: the interstitial count returns to 0 and so
    // does the failure count, so the pacing begins again.
    d.IncrInterstitialFailureCount(true, 0);
    EXPECT_EQ(d.GetInterstitialCount(), 0);
    EXPECT_EQ(d.GetInterstitialFailureCount(), 0);

    EXPECT_EQ(d.GetCrossPromotionCount("title"), -1);
    // The count starts at -1, so the first visit only brings it to 0 and shows nothing. The second
    // brings it to 1, which allows the promotion until the reset.
    d.IncrCrossPromotionCount("title");
    EXPECT_FALSE(d.CanShowCrossPromotion("title"));
    d.IncrCrossPromotionCount("title");
    EXPECT_TRUE(d.CanShowCrossPromotion("title"));
    d.ResetCrossPromotionCount("title");
    EXPECT_FALSE(d.CanShowCrossPromotion("title"));
}

TEST_F(GameDataTest, TheAdsTestSwitchForcesAdsOff) {
    WriteSettings("TEST_DISABLE_ADS: true\n");
    EXPECT_TRUE(GameData::instance().IsNoAds());
    EXPECT_EQ(Bound(GameData::instance(), "NO_ADS"), DataValue(true));
    // The forced value is written to the store as well, not just returned by the getter.
    EXPECT_TRUE(Prefs::GetBool(GameDataKeys::NO_ADS));
}

TEST_F(GameDataTest, TheSavedSlotIsClearedWithTheRunMode) {
    GameData::instance().SetGameData("half a run");
    Game::openGameReady = true;
    Game::SetMode(GameMode::Default, 0, true);
    EXPECT_EQ(GameData::instance().GetGameData(), "");
    EXPECT_FALSE(Game::openGameReady);
    // This is written to the raw store, past the encryption. Text that cannot be decrypted has to
    // read like a cleared slot and must not throw.
    prefs->SetString("_GAMEDATA", "not a cipher text");
    EXPECT_EQ(GameData::instance().GetGameData(), "");
}

TEST_F(GameDataTest, TheOptionsSwitchTheSoundAndTheVibration) {
    // The audio has to exist before UpdateSound for the call to reach it, and GameData is never
    // handed the object. Each category then plays at its own volume or at 0, so 0.8 returns when
    // the switch goes back on.
    engine::Audio audio(std::make_unique<engine::SilentAudioBackend>());
    engine::SoundIndex index;
    index.categories = {{"SFX", 0.8f, {}}, {"BGM", 0.5f, {}}};
    audio.Load(index, content.path());
    GameData& d = GameData::instance();
    auto sfx = Watch(d, "SETTING_USE_SFX");
    d.UpdateSound();
    EXPECT_FLOAT_EQ(audio.categoryVolume("SFX"), 0.8f);
    d.ToggleSFX();
    EXPECT_FLOAT_EQ(audio.categoryVolume("SFX"), 0);
    EXPECT_FLOAT_EQ(audio.categoryVolume("BGM"), 0.5f);
    d.ToggleBGM();
    d.ToggleSFX();
    EXPECT_FLOAT_EQ(audio.categoryVolume("SFX"), 0.8f) << "the category's own volume comes back";
    EXPECT_FLOAT_EQ(audio.categoryVolume("BGM"), 0);
    EXPECT_EQ(*sfx, (std::vector<DataValue>{false, true}));

    d.ToggleVIBRATE();
    EXPECT_FALSE(Tavik::VibrationControl::enabled);
    EXPECT_EQ(Bound(d, "SETTING_USE_VIBRATE"), DataValue(false));
}

TEST_F(GameDataTest, SoundBeforeTheAudioIsReadyKeepsTheVolumesForLater) {
    GameData& d = GameData::instance();
    // There is no audio yet, so this call has nothing to act on and must not fail. The volumes
    // arrive later with Load, and switching off and on again has to bring back 0.8 rather than a
    // value remembered from before.
    d.UpdateSound();
    engine::Audio audio(std::make_unique<engine::SilentAudioBackend>());
    engine::SoundIndex index;
    index.categories = {{"SFX", 0.8f, {}}, {"BGM", 0.5f, {}}};
    audio.Load(index, content.path());
    d.ToggleSFX();
    d.ToggleSFX();
    EXPECT_FLOAT_EQ(audio.categoryVolume("SFX"), 0.8f);
}

}  // namespace
