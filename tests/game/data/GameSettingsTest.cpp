/*
 * Exercises the game settings: the revive price lookup, the cross promotion address and the
 * settings the game ships with. The first two tests fill a GameSettings of their own by hand, so
 * they don't depend on shipped values. The shipped check must set the content root before it asks
 * for the shared instance, which is read from there. A last small test covers the names that
 * products print.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "game/data/GameSettings.h"
#include "game/data/ProductInfo.h"

namespace {

// The index is clamped at both ends, and the upper end is the smaller of the revive limit and the
// table size. With four prices, a limit of 2 and index 7, the last usable index is 1, so the price
// is 200. Index -1 reads the first price, and an empty table gives 0.
TEST(GameSettings, RevivePricesStopAtTheLastReviveAndStayInsideTheTable) {
    GameSettings s;
    const struct {
        std::vector<int> prices;
        int reviveMax;
        int index;
        int price;
    } cases[] = {
        {{100, 200, 500, 1000}, 4, 0, 100},
        {{100, 200, 500, 1000}, 4, 2, 500},
        {{100, 200, 500, 1000}, 4, 3, 1000},
        {{100, 200, 500, 1000}, 4, 9, 1000},
        {{100, 200, 500, 1000}, 2, 1, 200},
        {{100, 200, 500, 1000}, 2, 7, 200},
        {{100, 200}, 4, 3, 200},  // more revives allowed than prices: the last price holds
        {{100, 200}, 4, -1, 100},
        {{}, 4, 0, 0},
    };
    for (const auto& c : cases) {
        s.priceRevive = c.prices;
        s.reviveMax = c.reviveMax;
        EXPECT_EQ(s.GetPriceRevive(c.index), c.price) << "max " << c.reviveMax << ", index " << c.index;
    }
}

TEST(GameSettings, CrossPromotionAddressFollowsTheSwitchesAndTheDay) {
    engine::ManualClock clock(1767225600000 + 86'399'000);  // 2026-01-01 23:59:59 UTC
    // GameSettings is handed no clock, so the fixed day reaches it through this engine.
    engine::Engine engine(clock);
    GameSettings s;
    EXPECT_EQ(s.crossPromotionDataUrl(), "") << "no address ships";
    s.crossPromotionDataUri = "https://promo.example/common-m{0}.json";
    s.crossPromotionDataTestUri = "https://test.example/_crosspromotion/common-m{0}.json";
    // The placeholder {0} becomes 12, and the current day is appended as c=20260101, so the
    // address changes once a day.
    EXPECT_EQ(s.crossPromotionDataUrl(), "https://promo.example/common-m12.json?c=20260101");
    s.useCrossPromotionTest = true;
    EXPECT_EQ(s.crossPromotionDataUrl(), "https://test.example/_crosspromotion/common-m12.json?c=20260101");
    // One step from 23:59:59 crosses midnight, so the day in the address changes although no
    // setting did.
    clock.Advance(1);
    EXPECT_EQ(s.crossPromotionDataUrl(), "https://test.example/_crosspromotion/common-m12.json?c=20260102");
    s.useCrossPromotion = false;
    EXPECT_EQ(s.crossPromotionDataUrl(), "");
}

TEST(GameSettings, TheShippedSettingsReadAndShipNoAddress) {
    engine::Resources::SetRoot(GORPY_CONTENT_DIR);
    const GameSettings& s = GameSettings::instance();
    EXPECT_EQ(s.crossPromotionDataUri, "");
    EXPECT_EQ(s.crossPromotionDataTestUri, "");
    // Enough prices must ship to cover the revive limit; otherwise the last revives would repeat
    // the final price.
    EXPECT_GE(s.priceRevive.size(), static_cast<std::size_t>(s.reviveMax));
    EXPECT_EQ(s.leaderScore.size(), 18u);
    for (const auto* keys : {&s.achieveUnlockKeys, &s.achieveFindKeys, &s.achieveScoreKeys})
        EXPECT_EQ(keys->size(), 10u) << "one identifier per threshold";
}

TEST(ProductInfo, PrintsItsItemName) {
    EXPECT_EQ(ProductInfo(ProductItemType::bomb, 0, 1, {}).ToString(), "bomb");
    EXPECT_EQ(ProductInfo().ToString(), "none");
    EXPECT_EQ(ProductInfo(static_cast<ProductItemType>(42), 0, 1, {}).ToString(), "none");
}

}  // namespace
