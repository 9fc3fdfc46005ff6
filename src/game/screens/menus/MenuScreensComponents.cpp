/*
 * Puts the panels and widgets of these screens into the engine's component type table, pairing
 * each C++ class with a text name. It is one flat run of calls with no branches and no state of
 * its own; the only thing it changes is the table passed in. In each pair the text repeats the
 * class name exactly.
 */
#include "game/screens/menus/MenuScreensComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/screens/menus/PanelPause.h"
#include "game/screens/menus/PanelReview.h"
#include "game/screens/menus/PanelSplash.h"
#include "game/screens/menus/PanelTitle.h"
#include "game/screens/results/PanelAd.h"
#include "game/screens/results/PanelGameOver.h"
#include "game/screens/results/PanelStageClear.h"
#include "game/screens/rewards/PanelAttend.h"
#include "game/screens/rewards/PanelItemBuy.h"
#include "game/screens/rewards/PanelRewardChest.h"
#include "game/screens/rewards/VPanelCompleteBuy.h"
#include "game/screens/widgets/WidgetChest.h"
#include "game/screens/widgets/WidgetCoinBurst.h"
#include "game/screens/widgets/WidgetProductBuy.h"

void RegisterMenuScreensComponents(engine::ComponentTypes& types) {
    // The compiler checks the template argument but not the string. A changed string cuts off
    // whatever looks the type up by the former name, and nothing fails at build time.
    types.Add<PanelSplash>("PanelSplash");
    // PanelAgreement and PanelPrivacyPolicy have no header of their own; they are declared along
    // with PanelSplash, as the confirm, sign-in and resume panels are with PanelPause, and
    // PanelTutorial with PanelReview.
    types.Add<PanelAgreement>("PanelAgreement");
    types.Add<PanelPrivacyPolicy>("PanelPrivacyPolicy");
    types.Add<PanelTitle>("PanelTitle");
    types.Add<PanelStageReady>("PanelStageReady");
    types.Add<PanelPause>("PanelPause");
    types.Add<PanelConfirmRestart>("PanelConfirmRestart");
    types.Add<PanelSocialLogin>("PanelSocialLogin");
    types.Add<PanelResume>("PanelResume");
    types.Add<PanelReview>("PanelReview");
    types.Add<PanelTutorial>("PanelTutorial");

    types.Add<PanelStageClear>("PanelStageClear");
    types.Add<PanelGameContinue>("PanelGameContinue");
    types.Add<PanelGameOver>("PanelGameOver");
    types.Add<PanelAdInterstitial>("PanelAdInterstitial");
    types.Add<PanelAdRewardVideo>("PanelAdRewardVideo");

    types.Add<PanelSkillCoin>("PanelSkillCoin");
    types.Add<PanelRewardUnit>("PanelRewardUnit");
    types.Add<PanelNeedCoin>("PanelNeedCoin");
    types.Add<PanelNeedChest>("PanelNeedChest");
    types.Add<PanelAttend>("PanelAttend");
    types.Add<AttendItemCol>("AttendItemCol");
    types.Add<PanelRewardAttend>("PanelRewardAttend");
    types.Add<PanelAttendView>("PanelAttendView");
    types.Add<PanelRewardChest>("PanelRewardChest");
    types.Add<PanelRewardChestMore>("PanelRewardChestMore");
    types.Add<PanelItemBuy>("PanelItemBuy");
    types.Add<PanelShop>("PanelShop");

    types.Add<WidgetProductBuy>("WidgetProductBuy");
    types.Add<WidgetProductBuyAd>("WidgetProductBuyAd");
    types.Add<WidgetProductBuyMoney>("WidgetProductBuyMoney");
    types.Add<WidgetCoinBurst>("WidgetCoinBurst");
    types.Add<WidgetChestLevel>("WidgetChestLevel");
    types.Add<WidgetChestStar>("WidgetChestStar");
}
