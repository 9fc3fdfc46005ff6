/*
 * Simulates ads with a flag for the banner and one delayed answer for each full-screen format.
 * Init opens the gate that the show calls test. A banner asked for too early waits in a routine
 * until the first-banner delay is over, while each pending answer is a task that a new show of
 * that format replaces and a cancel stops.
 */
#include "services/ads/AdServiceEditor.h"

#include "foundation/task/TaskUtil.h"
#include "foundation/time/TimeUtil.h"

namespace Tavik {

AdServiceEditor::~AdServiceEditor() {
    taskLazyShowBanner.Stop();
    interstitialAnswer.Stop();
    videoAnswer.Stop();
}

void AdServiceEditor::Init(const AdOptions& adOptions, bool noAds, bool, bool, engine::Callback<bool> onInitialized) {
    options = adOptions;
    isNoAds = noAds;
    // The listener must be added before RaiseInitialized, which removes the listeners after
    // calling them; this one therefore runs inside Init, with inited already true.
    if (onInitialized)
        _onInitialized.Add(std::move(onInitialized));
    inited = true;
    RaiseInitialized(true);
}

void AdServiceEditor::SetFirstBannerDelay(int duration) {
    bannerAvailableTime = TimeUtil::GetTimeStamp() + duration;
    isPastBannerDelay = false;
}

bool AdServiceEditor::DelayOver() const {
    // Zero means that no delay was set. With a delay of 30 set at timestamp 1000, 1029 still waits
    // and 1030 passes.
    return bannerAvailableTime <= 0 || isPastBannerDelay || TimeUtil::GetTimeStamp() >= bannerAvailableTime;
}

void AdServiceEditor::ShowBanner(bool forceReload) {
    if (!inited || isNoAds)
        return;
    if (forceReload)
        bannerVisible = false;
    if (DelayOver()) {
        taskLazyShowBanner.Stop();
        taskLazyShowBanner = {};
        bannerVisible = true;
    } else if (!taskLazyShowBanner.Running()) {
        // The Running test above keeps repeated calls from starting a second wait.
        taskLazyShowBanner = Task(LazyShowBanner());
    }
}

engine::Routine AdServiceEditor::LazyShowBanner() {
    while (!DelayOver())
        co_await engine::NextFrame{};
    ShowBanner(true);
}

void AdServiceEditor::HideBanner(bool) {
    taskLazyShowBanner.Stop();
    taskLazyShowBanner = {};
    bannerVisible = false;
}

void AdServiceEditor::ShowInterstitial(engine::Callback<bool> onComplete, int) {
    if (!inited) {
        onComplete(false);
        return;
    }
    interstitialAnswer.Stop();
    interstitialAnswer = TaskUtil::DelayCall(0.5f, engine::Callback<>(this, [onComplete] { onComplete(true); }), true);
}

void AdServiceEditor::CancelInterstitial() {
    interstitialAnswer.Stop();
    interstitialAnswer = {};
}

void AdServiceEditor::ShowRewardVideo(engine::Callback<bool> onComplete, int) {
    if (!inited) {
        onComplete(false);
        return;
    }
    videoAnswer.Stop();
    videoAnswer = TaskUtil::DelayCall(0.5f, engine::Callback<>(this, [onComplete] { onComplete(true); }), true);
}

void AdServiceEditor::CancelRewardVideo() {
    videoAnswer.Stop();
    videoAnswer = {};
}

}  // namespace Tavik
