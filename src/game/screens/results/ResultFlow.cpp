/*
 * Pushes the interstitial panel, turns its close result into the caller's success flag, and offers
 * the matching update of the ad pacing in `GameData`.
 */
#include "game/screens/results/ResultFlow.h"

#include "game/data/GameData.h"
#include "game/screens/PanelType.h"
#include "game/screens/results/PanelAd.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

namespace ResultFlow {

void OpenAdInterstitial(Tavik::UIPanelController& panel, AnalyticHelper::InterstitialAdLocations location,
                        engine::Callback<bool> onComplete) {
    Tavik::UINavigationController* navigation = panel.navigationController();
    Tavik::UIPanelController* ad =
        navigation ? PanelType::PushIfShipped(*navigation, PanelType::AD_INTERSTITIAL) : nullptr;
    // A missing navigation controller or panel counts as a failed ad. `onComplete` then runs
    // before this function returns, so the caller's exit still goes on.
    if (!ad) {
        onComplete(false);
        return;
    }
    ad->onClose.Add(std::move(onComplete), true);
    if (auto* interstitial = dynamic_cast<PanelAdInterstitial*>(ad))
        interstitial->Init(location);
}

void CountInterstitial(bool success) {
    GameData& data = GameData::instance();
    if (success)
        data.ResetInterstitial(0);
    else
        data.IncrInterstitialFailureCount(true, 0);
}

}  // namespace ResultFlow
