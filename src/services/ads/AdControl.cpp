/*
 * Forwards the game's ad calls to one replaceable back end, which does the actual work. Init
 * chooses and starts that back end; the other methods first test whether there is one. Without it,
 * queries answer false, commands do nothing, and the two show calls report failure through their
 * callback, so game code can call this class without checking first.
 */
#include "services/ads/AdControl.h"

#include "services/ads/AdServiceVanta.h"

namespace Tavik {

bool AdControl::available() const {
    return backEnd && backEnd->available();
}
bool AdControl::isInited() const {
    return backEnd && backEnd->isInited();
}
// Null without a back end, so callers must test it. The relay belongs to the current back end;
// after another Init it has to be fetched again to hear from the new one.
engine::Relay<bool>* AdControl::onInitialized() {
    return backEnd ? &backEnd->onInitialized() : nullptr;
}
// False can mean refused consent or simply no back end yet.
bool AdControl::GetGDPRConsent() const {
    return backEnd && backEnd->GetGDPRConsent();
}
void AdControl::SetGDPRConsent(bool confirm) {
    if (backEnd)
        backEnd->SetGDPRConsent(confirm);
}

void AdControl::Init(std::unique_ptr<AdServiceImpl> impl, const AdOptions& options, bool disabledDefaultAd,
                     bool checkGDPRConsent, bool autoFetch, engine::Callback<bool> onInitialized) {
    // Takes ownership and destroys any earlier back end before the new one starts. A null `impl`
    // leaves the control without a back end, and `onInitialized` is then not called from here.
    backEnd = std::move(impl);
    if (backEnd)
        backEnd->Init(options, disabledDefaultAd, checkGDPRConsent, autoFetch, std::move(onInitialized));
}

// Uses AdServiceVanta as the default back end and leaves the rest to the overload above.
void AdControl::Init(const AdOptions& options, bool disabledDefaultAd, bool checkGDPRConsent, bool autoFetch,
                     engine::Callback<bool> onInitialized) {
    Init(std::make_unique<AdServiceVanta>(), options, disabledDefaultAd, checkGDPRConsent, autoFetch,
         std::move(onInitialized));
}

bool AdControl::isVisibleBanner() const {
    return backEnd && backEnd->isVisibleBanner();
}
// Settings are not remembered here: a delay or position set while there is no back end is dropped,
// not replayed by Init.
void AdControl::SetFirstBannerDelay(int duration) {
    if (backEnd)
        backEnd->SetFirstBannerDelay(duration);
}
void AdControl::SetBannerPosition(AdBannerPositionType position) {
    if (backEnd)
        backEnd->SetBannerPosition(position);
}
void AdControl::ShowBanner(bool forceReload) {
    if (backEnd)
        backEnd->ShowBanner(forceReload);
}
void AdControl::HideBanner(bool forceDestroy) {
    if (backEnd)
        backEnd->HideBanner(forceDestroy);
}
bool AdControl::isRequestInterstitialTimeout() const {
    return backEnd && backEnd->isRequestInterstitialTimeout();
}
bool AdControl::CanShowInterstitial() {
    return backEnd && backEnd->CanShowInterstitial();
}
void AdControl::ShowInterstitial(engine::Callback<bool> onComplete, int timeout) {
    if (backEnd)
        backEnd->ShowInterstitial(std::move(onComplete), timeout);
    else
        onComplete(false);
}
void AdControl::CancelInterstitial() {
    if (backEnd)
        backEnd->CancelInterstitial();
}
void AdControl::FetchInterstitial() {
    if (backEnd)
        backEnd->FetchInterstitial();
}
bool AdControl::isRequestVideoTimeout() const {
    return backEnd && backEnd->isRequestVideoTimeout();
}
bool AdControl::CanShowRewardVideo() {
    return backEnd && backEnd->CanShowRewardVideo();
}
// As with the interstitial, a missing back end means `onComplete(false)` runs before this call
// returns, so callers must be ready for an immediate answer and grant nothing on false.
void AdControl::ShowRewardVideo(engine::Callback<bool> onComplete, int timeout) {
    if (backEnd)
        backEnd->ShowRewardVideo(std::move(onComplete), timeout);
    else
        onComplete(false);
}
void AdControl::CancelRewardVideo() {
    if (backEnd)
        backEnd->CancelRewardVideo();
}
void AdControl::FetchRewardVideo() {
    if (backEnd)
        backEnd->FetchRewardVideo();
}
void AdControl::FetchAll() {
    if (backEnd)
        backEnd->FetchAll();
}
// This too goes to the current back end alone, so it has to be called after Init, and again if
// Init installs another one.
void AdControl::SetNoAds(bool on) {
    if (backEnd)
        backEnd->SetNoAds(on);
}
void AdControl::OpenTestSuite() {
    if (backEnd)
        backEnd->OpenTestSuite();
}

}  // namespace Tavik
