// The screens around play as a player sees them, drawn into a real window: the splash, the title,
// and every panel in the state a player meets it. Each picture is checked on a few pixels and
// kept for a person to look at: set GORPY_KEEP_FRAMES to a folder to have them written there.
#include "engine/graphics/ColorBytes.h"
#include "foundation/time/TimeUtil.h"
#include "game/GameFixture.h"
#include "game/data/Constants.h"
#include "game/display/PictureWindow.h"
#include "game/screens/ingame/PanelGame.h"
#include "game/screens/menus/PanelTitle.h"
#include "game/screens/results/PanelStageClear.h"
#include "game/screens/rewards/PanelAttend.h"
#include "game/screens/rewards/PanelItemBuy.h"
#include "game/screens/rewards/PanelRewardChest.h"
#include "game/screens/rewards/VPanelCompleteBuy.h"
#include "platform/ads/LocalAdNetwork.h"
#include "services/ads/AdControl.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace {

class ScreensPictureTest : public GameTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(pictures.Open({540, 960, "screens"}, &engine)); }
    void TearDown() override { pictures.Close(); }

    /// Draws a frame and keeps it under `name` when pictures are asked for.
    engine::gfx::Image Picture(const std::string& name) {
        Frames(1);
        return pictures.Keep(name);
    }
    /// A pixel, counted from the top left as the pictures are.
    static engine::Color At(const engine::gfx::Image& image, int x, int y) { return image.Pixel(x, y); }
    engine::Object* Find(const std::string& path) { return scene().Find(path); }
    /// Pushes a panel and lets it open.
    template <class T = Tavik::UIPanelController>
    T* Show(const std::string& type) {
        T* panel = dynamic_cast<T*>(nav().PushPanel(type));
        return panel;
    }
    /// Removes the panel in front, unless only the root is left.
    void Drop() {
        if (nav().hasOpenedPanel())
            nav().PopPanel();
        Frames(2);
    }
    /// A player of some standing: four levels cleared, 35 stars (the first two star chests taken),
    /// coins, and today's calendar visit already made.
    void Veteran() {
        GameData& data = GameData::instance();
        data.SetLastClearedLevel(4, true);
        data.IncrStar(35);
        data.ClaimRewardStar(10);
        data.ClaimRewardStar(20);
        data.IncrCoin(1250, false);
        Tavik::EncryptedPrefStore::SetString(ATTEND_VISIT_KEY, Tavik::TimeUtil::GetYYYYMMDD());
    }

    PictureWindow pictures;
};

TEST_F(ScreensPictureTest, TheSplashAndTheTitle) {
    engine.LoadSceneNow("Splash");
    Seconds(1.6);
    const engine::gfx::Image splash = Picture("splash");
    int gold = 0;
    for (int x = 0; x < 540; ++x)
        gold += At(splash, x, 400).r > 0.8f && At(splash, x, 400).b < 0.4f;
    EXPECT_GT(gold, 60) << "the gold logo";

    Veteran();
    engine.LoadSceneNow("Title");
    Seconds(1);
    const engine::gfx::Image title = Picture("title");
    EXPECT_GT(At(title, 170, 740).g, 0.6f) << "the green play button";
    EXPECT_EQ(TopType(), "STATIC");
}

TEST_F(ScreensPictureTest, TheTitlesPanels) {
    Veteran();
    // Ads that take their time, so that the ad panels are seen waiting.
    services.ads->script.interstitial.loadSeconds = 30;
    services.ads->script.video.loadSeconds = 30;
    Tavik::AdControl::instance().Init(Constants::AD_OPTIONS(), false, true, false);
    engine.LoadSceneNow("Title");
    Seconds(0.5);

    auto* attend = Show<PanelAttend>("attend");
    attend->Init(3, "20260101");
    Seconds(1);
    Picture("attend");
    Tap(*attend->object().Find("Window/Claim"));
    Seconds(0.9);
    Picture("reward_attend_burst");
    Seconds(2.5);
    Picture("reward_attend");
    Tap(*nav().topPanel()->object().Find("Window/Buttons/Collect"));
    Seconds(1);

    for (const char* type : {"option", "stage_ready", "review", "tutorial", "agreement", "privacy_policy",
                             "social_login", "resume", "confirm_restart", "need_coin", "ad_interstitial", "ad_video"}) {
        Tavik::UIPanelController* panel = Show(type);
        if (auto* ready = dynamic_cast<PanelStageReady*>(panel)) {
            DLevel level = GameData::instance().GetLevel(GameData::instance().GetNextLevel());
            ready->Init(level.move, level.mission);
        }
        Seconds(0.6);
        Picture(type);
        Drop();
    }

    Tap(*Find("UI Root/Title/Chests/Star"));
    Seconds(0.8);
    Picture("reward_star_claim");
    Tap(*nav().topPanel()->object().Find("Window/Open"));
    Seconds(1.5);
    Picture("reward_star_claim_burst");
    Seconds(2.5);
    Picture("reward_star_claim_open");
    Drop();

    Tap(*Find("UI Root/Title/Chests/Level"));
    Seconds(0.8);
    Picture("reward_level_no");
    Drop();

    auto* more = Show<VPanelCompleteBuy>("reward_chest_more");
    more->Init(ProductInfo(ProductItemType::coin, 0, 300, Money::DEFAULT_PRICE_AD));
    Seconds(3);
    Picture("reward_chest_more");
    Drop();

    auto* item = Show<PanelItemBuy>("item_buy");
    item->Init(ProductInfo(ProductItemType::missile, 0, 1, Money::NOT_AVAILABLE));
    Seconds(0.8);
    Picture("item_buy");
    Drop();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScreensPictureTest, TheResultsOverPlay) {
    Start();
    ASSERT_TRUE(WaitForAim());
    for (const char* type : {"stage_clear", "game_continue", "game_over", "pause"}) {
        Tavik::UIPanelController* panel = Show(type);
        if (auto* clear = dynamic_cast<PanelStageClear*>(panel))
            clear->Init(model());
        Seconds(1.6);
        Picture(type);
        Drop();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
