/*
 * Keeps the banner ad in step with the panel in front and plays a panel's open sound.
 * `OnBecameTopPanel` and `OnShow` both decide through `canShowBannerAd`, so a player without ads
 * gets the banner hidden on either path.
 */
#include "game/screens/scenes/PanelBase.h"

#include "engine/core/Object.h"
#include "game/data/GameData.h"
#include "services/ads/AdControl.h"
#include "ui/audio/AudioKitPlaySingle.h"
#include "ui/panels/UINavigationController.h"

void PanelBase::Describe(engine::Fields& fields) {
    UIPanelController::Describe(fields);
    fields("showBannerAd", showBannerAd)("destroyBannerAd", destroyBannerAd)(
        "forceReloadBannerAd", forceReloadBannerAd)("hideBannerAdWhenDisabled", hideBannerAdWhenDisabled);
}

bool PanelBase::canShowBannerAd() const {
    return showBannerAd && !GameData::instance().IsNoAds();
}

void PanelBase::OnBecameTopPanel() {
    Tavik::AdControl& ads = Tavik::AdControl::instance();
    // Hiding comes first, so a forced reload cannot bring up a banner that is not allowed. Without
    // a forced reload, a banner already visible is left alone.
    if (!canShowBannerAd())
        ads.HideBanner(false);
    else if (forceReloadBannerAd)
        ads.ShowBanner(true);
    else if (!ads.isVisibleBanner())
        ads.ShowBanner(false);
}

void PanelBase::OnShow(bool stateChanged) {
    (void)stateChanged;
    Tavik::UINavigationController* navigation = navigationController();
    // A panel shown behind another must not change the banner, which belongs to the one in front.
    if (navigation && navigation->topPanel() == this) {
        if (canShowBannerAd())
            Tavik::AdControl::instance().ShowBanner(false);
        else
            Tavik::AdControl::instance().HideBanner(false);
    }
    if (auto* sound = object().GetComponent<Tavik::AudioKitPlaySingle>())
        sound->Play();
}
