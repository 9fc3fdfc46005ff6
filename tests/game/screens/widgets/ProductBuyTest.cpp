/*
 * Checks that the product button takes the price, hands over the product and tells its owner in
 * the right order. Offer gives the widget a product and three callbacks, which count clicks and
 * record the purchase result and the end of the whole process. Panels opened on the way delay that
 * end, and until then further clicks are ignored. The tests set the balance and the panel types
 * before they click, then compare the recorded results with GameData and the top panel.
 */
#include <cstdlib>

#include "game/screens/ScreensFixture.h"
#include "game/screens/rewards/VPanelCompleteBuy.h"
#include "game/screens/widgets/WidgetProductBuy.h"
#include "services/ads/AdControl.h"

namespace {

/// A product button on the static root, with the owner's three callbacks written down, the
/// rewarded-video panel, a not-enough panel and a feedback panel with a close button.
class ProductBuyTest : public ScreensTest {
protected:
    ProductBuyTest() {
        Panel("ad_video", "type: PanelAdRewardVideo, timeout: 10");
        Panel("need_coin", "type: PanelNeedCoin, btnClose: \"@Close\"", Button("Close"));
        Panel("thanks", "type: PanelSkillCoin, btnClose: \"@Close\"", Button("Close"));
        Load();
        // Built in code after Load, because the static root must exist before it can become the
        // parent.
        engine::Object& object = scene().CreateObject("Buy", Find("UI Root/Root"));
        auto& button = object.AddComponent<engine::widgets::Button>();
        object.AddComponent<engine::widgets::Label>();
        // Button and label are connected in the callback given to AddComponent; both sit on the
        // widget's own object.
        widget = &object.AddComponent<WidgetProductBuyAd>([&](WidgetProductBuyAd& w) {
            w.btnBuy = &button;
            w.lblCount = object.GetComponent<engine::widgets::Label>();
        });
    }
    // Text of a child that can be clicked, indented to go straight into the children of a panel.
    static std::string Button(const std::string& name) {
        return "  - name: " + name + "\n    components: [ { type: Widget, raycastTarget: true }, { type: Button } ]\n";
    }
    // May be called again on the same widget: the new product replaces the old one, while the
    // recorded results keep growing.
    void Offer(ProductInfo product) {
        widget->Init(product, "shop", {[this] { ++clicks; }}, {[this](bool ok) { purchased.push_back(ok); }},
                     {[this](bool ok) { completed.push_back(ok); }});
    }
    void StartAds() { Tavik::AdControl::instance().Init({{"VIDEO", "unit/video"}}, false, true, false); }

    // Owned by the scene object; the fixture only points to it.
    WidgetProductBuyAd* widget = nullptr;
    int clicks = 0;
    // purchased holds the outcome of a payment, completed the end after any panel has closed.
    std::vector<bool> purchased, completed;
};

const ProductInfo kBomb{ProductItemType::bomb, 0, 1, Money{MoneyType::coin, 300}};

TEST_F(ProductBuyTest, ACoinPriceIsPaidOnlyWhenTheBalanceCoversIt) {
    // One coin short of the price of 300, so the boundary is tested from both sides: 299 fails,
    // and 299 + 1 pays and leaves 0.
    GameData::instance().IncrCoin(299, false);
    widget->notEnoughPanelType = "need_coin";
    Offer(kBomb);
    widget->Click();
    EXPECT_EQ(clicks, 1) << "a click is reported even when the purchase fails";
    EXPECT_EQ(TopType(), "need_coin");
    EXPECT_TRUE(completed.empty()) << "the owner waits for the not-enough panel";
    widget->Click();
    EXPECT_EQ(clicks, 1) << "clicks are ignored while waiting";
    Frames(3);
    Click(*Top(), "Close");
    Frames(30);
    EXPECT_EQ(completed, std::vector<bool>{false});
    // A balance that is too low ends the process with false but reports no purchase at all.
    EXPECT_TRUE(purchased.empty());
    EXPECT_EQ(GameData::instance().GetCoin(), 299);

    GameData::instance().IncrCoin(1, false);
    widget->Click();
    EXPECT_EQ(purchased, std::vector<bool>{true});
    EXPECT_EQ(completed, (std::vector<bool>{false, true}));
    EXPECT_EQ(GameData::instance().GetCoin(), 0);
    EXPECT_FALSE(widget->isWaitingBuy());
}

TEST_F(ProductBuyTest, AProductOfThreeVideosIsBoughtByTheThirdAndItsCounterShowsWhatIsLeft) {
    StartAds();
    Frames(30);
    // The 7 is the key under which the watched videos are counted, and the price is three of them.
    Offer(ProductInfo{ProductItemType::coin, 7, 100, Money{MoneyType::ad, 3}});
    EXPECT_EQ(Text(*widget, ""), "3");
    std::vector<std::string> counts;
    for (int i = 0; i < 3; ++i) {
        widget->Click();
        ASSERT_EQ(TopType(), "ad_video");
        widget->Click();  // ignored: a purchase is under way
        Seconds(6);
        ASSERT_EQ(TopType(), "STATIC") << "the watched video closed its panel";
        counts.push_back(widget->object().GetComponent<engine::widgets::Label>()->text);
    }
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "1", "0"}));
    // Each video reports a purchase, but only the one that completes the price reports true.
    EXPECT_EQ(purchased, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(GameData::instance().GetRewardAdViewCount(7), 3);
}

TEST_F(ProductBuyTest, TheOwnerHearsTheEndOnlyWhenTheFeedbackPanelHasClosed) {
    GameData::instance().IncrCoin(500, false);
    widget->completeFeedbackPanelType = "thanks";
    Offer(kBomb);
    widget->Click();
    // The payment is reported within the click, while completed stays empty until the panel has
    // gone.
    EXPECT_EQ(purchased, std::vector<bool>{true});
    EXPECT_TRUE(completed.empty());
    auto* thanks = Top<VPanelCompleteBuy>();
    ASSERT_TRUE(thanks);
    EXPECT_EQ(thanks->product.type, ProductItemType::bomb) << "the feedback panel is given the product";
    Frames(3);
    Click(*thanks, "Close");
    Frames(30);
    EXPECT_EQ(completed, std::vector<bool>{true});
    EXPECT_FALSE(widget->isWaitingBuy());
}

TEST_F(ProductBuyTest, RefusedPurchasesTakeNothingAndEndTheWait) {
    GameData::instance().IncrCoin(500, false);
    widget->confirmPanelType = "confirm_buy";  // no confirmation step exists
    Offer(kBomb);
    widget->Click();
    // A refused purchase reports false to both callbacks within the click and leaves the 500 coins
    // alone.
    EXPECT_EQ(purchased, std::vector<bool>{false});
    EXPECT_EQ(completed, std::vector<bool>{false});
    EXPECT_EQ(GameData::instance().GetCoin(), 500);
    EXPECT_FALSE(widget->isWaitingBuy());

    // Offline, a video cannot be bought; with the disabled state the button says so.
    setenv("GORPY_ONLINE", "0", 1);
    widget->useDisableState = true;
    Offer(ProductInfo{ProductItemType::coin, 0, 100, Money::DEFAULT_PRICE_AD});
    EXPECT_FALSE(widget->isEnabled());
    // Calling Click directly gets round the disabled button, so the widget itself must refuse;
    // completed gains a second false.
    widget->Click();
    EXPECT_EQ(completed, (std::vector<bool>{false, false}));
    EXPECT_EQ(TopType(), "STATIC") << "no video panel opens";
}

}  // namespace
