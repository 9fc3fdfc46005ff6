/*
 * Carries one full-screen ad from request to close result. The subclasses report the showing and
 * ask the ad service in OnStart; its answer comes back through OnComplete, which ends in Finish.
 * The `done` flag lets only the first answer or cancel through, and `holdingAudio` pairs the pause
 * in OnCreated with a single resume.
 */
#include "game/screens/results/PanelAd.h"

#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "game/data/G.h"
#include "services/ads/AdControl.h"
#include "ui/audio/AudioKitUtil.h"

void VPanelAd::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("widLoading", widLoading)("widFailed", widFailed)("timeout", timeout)("location", location);
}

void VPanelAd::OnCreated() {
    PanelBase::OnCreated();
    G::isOpenedAds = true;
    if (widLoading)
        widLoading->setActive(true);
    if (widFailed)
        widFailed->setActive(false);
    Tavik::AudioKitUtil::Pause();
    holdingAudio = true;
}

void VPanelAd::OnComplete(bool success) {
    if (done)
        return;
    if (!success && TimedOut()) {
        // The views are swapped before Finish, so the failure view is visible while the panel
        // closes.
        if (widLoading)
            widLoading->setActive(false);
        if (widFailed)
            widFailed->setActive(true);
    }
    Finish(success);
}

void VPanelAd::Finish(bool success) {
    if (done)
        return;
    // Set before Close, so an answer arriving during closing cannot replace the result.
    done = true;
    SetCloseResult(success);
    Close();
}

void VPanelAd::OnClose() {
    PanelBase::OnClose();
    ReleaseAudio();
}

// Covers a panel destroyed without closing; after a normal close ReleaseAudio finds nothing held
// and returns.
void VPanelAd::OnDisposed() {
    ReleaseAudio();
    PanelBase::OnDisposed();
}

void VPanelAd::ReleaseAudio() {
    if (!holdingAudio)
        return;
    holdingAudio = false;
    G::isOpenedAds = false;
    Tavik::AudioKitUtil::Resume();
}

// --- Interstitial ---------------------------------------------------------------------------------

void PanelAdInterstitial::OnStart() {
    VPanelAd::OnStart();
    // Uses `location`, so the opener's Init must have run by now.
    AnalyticHelper::ReportInterstitialAd(location);
    Tavik::AdControl::instance().ShowInterstitial({this, &PanelAdInterstitial::OnComplete}, timeout);
}

bool PanelAdInterstitial::TimedOut() const {
    return Tavik::AdControl::instance().isRequestInterstitialTimeout();
}

// --- Rewarded video -------------------------------------------------------------------------------

void PanelAdRewardVideo::Describe(engine::Fields& fields) {
    VPanelAd::Describe(fields);
    fields("btnCancel", btnCancel);
}

void PanelAdRewardVideo::OnStart() {
    VPanelAd::OnStart();
    AnalyticHelper::ReportRewardAdClick(location);
    ShowRewardVideo();
}

void PanelAdRewardVideo::ShowRewardVideo() {
    if (btnCancel)
        btnCancel->onClick.Add({this, &PanelAdRewardVideo::OnClick_Cancel});
    Tavik::AdControl::instance().ShowRewardVideo({this, &PanelAdRewardVideo::OnComplete}, timeout);
}

void PanelAdRewardVideo::OnComplete(bool success) {
    // Checked before the report, so a success arriving after a cancel is not counted as a finished
    // reward ad.
    if (answered())
        return;
    if (success)
        AnalyticHelper::ReportRewardAdEnd(location);
    VPanelAd::OnComplete(success);
}

void PanelAdRewardVideo::OnClick_Cancel() {
    // Once the video has answered, its result stands: a late cancel cannot undo an earned reward.
    if (answered())
        return;
    // Should the service answer false during this call, the panel is already finished and the
    // Finish below does nothing.
    Tavik::AdControl::instance().CancelRewardVideo();
    Finish(false);
}

bool PanelAdRewardVideo::TimedOut() const {
    return Tavik::AdControl::instance().isRequestVideoTimeout();
}
