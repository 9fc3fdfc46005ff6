#pragma once

#include "engine/core/Callback.h"
#include "game/data/AnalyticHelper.h"

namespace Tavik {
class UIPanelController;
}

/// What the panels that end a visit to the game scene share: the interstitial on the way out.
namespace ResultFlow {
/// Pushes "ad_interstitial" over `panel` for `location` and hands its result to `onComplete`;
/// false at once when no interstitial panel can be shown.
void OpenAdInterstitial(Tavik::UIPanelController& panel, AnalyticHelper::InterstitialAdLocations location,
                        engine::Callback<bool> onComplete);
/// The interstitial pacing after a shown (true) or failed interstitial.
void CountInterstitial(bool success);
}  // namespace ResultFlow
