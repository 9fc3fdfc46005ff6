#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/data/AnalyticHelper.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine {
class Object;
}
namespace engine::widgets {
class Button;
}

/// What the two ad panels share: each covers the screen while the ad service loads and shows one
/// full-screen ad, keeps all audio paused and `G::isOpenedAds` set while it is open, reports the
/// ad, and closes once with the ad's result as its close result. Audio comes back exactly once:
/// when the panel has closed, or when it is destroyed without closing. The back key does nothing.
class VPanelAd : public PanelBase {
public:
    /// The waiting view, shown while the ad loads; may be absent.
    engine::Ref<engine::Object> widLoading;
    /// The failure view, shown while the panel closes after a load that timed out; may be absent.
    engine::Ref<engine::Object> widFailed;
    /// Seconds the ad may take to load.
    int timeout = 5;
    /// The analytics location of this showing.
    std::string location;

    void Describe(engine::Fields& fields) override;

    /// Takes the location as it comes; the opener calls it right after the push.
    void Init(std::string_view location) { this->location = std::string(location); }
    /// The ad service's single answer.
    virtual void OnComplete(bool success);

    bool CanGoBack() override { return false; }
    void GoBack() override {}

protected:
    void OnCreated() override;
    void OnClose() override;
    void OnDisposed() override;

    /// Whether the ad service reports the last load as timed out.
    virtual bool TimedOut() const = 0;
    /// Closes once with `success` as the result; later answers are ignored.
    void Finish(bool success);
    bool answered() const { return done; }

private:
    void ReleaseAudio();
    bool done = false;
    bool holdingAudio = false;
};

/// Shows one interstitial ("ad_interstitial"); true when it was shown and closed.
class PanelAdInterstitial : public VPanelAd {
public:
    using VPanelAd::Init;
    void Init(AnalyticHelper::InterstitialAdLocations location) { Init(AnalyticHelper::Name(location)); }

protected:
    void OnStart() override;
    bool TimedOut() const override;
};

/// Shows one rewarded video ("ad_video"); true when its reward was earned. The player may stop
/// waiting with the cancel button, which drops the request and answers false.
class PanelAdRewardVideo : public VPanelAd {
public:
    /// May be absent.
    engine::Ref<engine::widgets::Button> btnCancel;

    void Describe(engine::Fields& fields) override;

    using VPanelAd::Init;
    void Init(AnalyticHelper::RewardAdLocations location) { Init(AnalyticHelper::Name(location)); }
    void OnComplete(bool success) override;
    /// Binds the cancel button and asks for the video.
    void ShowRewardVideo();
    void OnClick_Cancel();

protected:
    void OnStart() override;
    bool TimedOut() const override;
};
