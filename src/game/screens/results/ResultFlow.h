#pragma once

#include "engine/core/Callback.h"
#include "game/data/AnalyticHelper.h"

namespace Tavik {
class UIPanelController;
}

/// What the panels that end a visit to the game scene share.
namespace ResultFlow {
/// Pushes "ad_interstitial" over `panel` and hands its result to `onComplete`; without an
/// interstitial panel the result is false at once.
void OpenAdInterstitial(Tavik::UIPanelController& panel, AnalyticHelper::InterstitialAdLocations location,
                        engine::Callback<bool> onComplete);
/// The interstitial pacing after a shown (true) or failed interstitial.
void CountInterstitial(bool success);
}  // namespace ResultFlow
