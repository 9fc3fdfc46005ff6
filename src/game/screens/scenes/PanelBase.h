#pragma once

#include "ui/panels/UIPanelController.h"

/// The base of every panel of the game: the banner ad follows the panel in front, and a panel's
/// open sound (a play-once sound trigger on its object) plays each time it is shown.
class PanelBase : public Tavik::UIPanelController {
public:
    /// The banner is shown while this panel is in front.
    bool showBannerAd = false;
    /// Declared for templates; nothing reads it.
    bool destroyBannerAd = false;
    /// Coming to the front reloads the banner.
    bool forceReloadBannerAd = false;
    /// Declared for templates; nothing reads it.
    bool hideBannerAdWhenDisabled = true;

    void Describe(engine::Fields& fields) override;

    /// `showBannerAd`, unless the player has turned ads off.
    bool canShowBannerAd() const;

    void OnBecameTopPanel() override;

protected:
    void OnShow(bool stateChanged) override;
};
