/*
 * Gives the ad back ends their shared consent storage, initialised event and default answers,
 * which a derived class overrides where it supports ads.
 */
#include "services/ads/AdServiceImpl.h"

#include "storage/device/EngineUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace Tavik {

bool AdServiceImpl::available() const {
    return isInited() && EngineUtil::CanUseInternet();
}

void AdServiceImpl::SetGDPRConsent(bool confirm) {
    EncryptedPrefStore::SetInt(PF_KEY_GDPR_CONSENT, confirm ? 1 : 0);
}

void AdServiceImpl::Init(const AdOptions&, bool, bool, bool, engine::Callback<bool>) {}

void AdServiceImpl::ShowInterstitial(engine::Callback<bool> onComplete, int) {
    onComplete(false);
}

void AdServiceImpl::ShowRewardVideo(engine::Callback<bool> onComplete, int) {
    onComplete(false);
}

void AdServiceImpl::FetchAll() {
    // Both calls are virtual, so a back end that overrides the two fetches needs no FetchAll of
    // its own; AdServiceVanta::Init relies on this.
    FetchInterstitial();
    FetchRewardVideo();
}

bool AdServiceImpl::GetGDPRConsent() const {
    return EncryptedPrefStore::GetInt(PF_KEY_GDPR_CONSENT, 0) == 1;
}

void AdServiceImpl::RaiseInitialized(bool result) {
    _onInitialized.Dispatch(result);
    _onInitialized.RemoveAll();
}

}  // namespace Tavik
