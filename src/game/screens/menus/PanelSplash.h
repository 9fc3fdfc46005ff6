#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine {
class Animation;
}
namespace engine::widgets {
class Button;
}

/// The root panel of the splash scene, the first of the process. It shows the splash animation for
/// `waitDuration` seconds (a tap may end the wait once `waitDurationMin` has passed), starts the ad
/// service, then leaves: for the first level when nothing has been played yet, else for the title.
class PanelSplash : public PanelBase {
public:
    engine::Ref<engine::Animation> anim;
    float waitDuration = 2;
    float waitDurationMin = 2;
    /// Seconds waited, in steps of 0.1.
    float elapsed = 0;

    void Describe(engine::Fields& fields) override;

    /// Ends the splash; only the first call does anything.
    void MoveToTitle();
    void StartWaitDuration();
    void OnClick_Screen();

    // The consent flow, which the splash does not start by itself.
    void FlowAds_Start();
    void FlowAds_OnConfirmConsent(bool confirm);
    void FlowAds_RequestATT();
    void FlowAds_InitAds();
    void FlowAds_Completed(bool success);

protected:
    void OnStart() override;

private:
    engine::Routine DoWaitDuration();
    /// Starts the ad service once for this splash, without touching the stored consent.
    void StartAds();

    engine::RoutineHandle waitRoutine;
    bool moved = false;
    bool adsStarted = false;
};

/// The first-start consent question ("agreement"), in the variant for the player's country. Its
/// close result is the answer; the back key does nothing.
class PanelAgreement : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnPrivacyPolicy;
    /// The localization key whose text is the privacy policy's address.
    std::string l10nKeyPrivacyPolicy = "@g.privacypolicy.url";
    engine::Ref<engine::Object> widGA;
    engine::Ref<engine::widgets::Button> btnGA_Y;
    engine::Ref<engine::widgets::Button> btnGA_N;
    engine::Ref<engine::Object> widGX;
    engine::Ref<engine::widgets::Button> btnGX_Y;
    engine::Ref<engine::widgets::Button> btnGX_N;
    engine::Ref<engine::Object> widXA;
    engine::Ref<engine::widgets::Button> btnXA_Y;
    engine::Ref<engine::widgets::Button> btnXA_N;
    engine::Ref<engine::Object> widXX;
    engine::Ref<engine::widgets::Button> btnXX_Y;
    engine::Ref<engine::widgets::Button> btnXX_N;
    /// The answer.
    bool confirmed = true;

    void Describe(engine::Fields& fields) override;

    void OnClick_Yes();
    void OnClick_No();
    void OnClick_PrivacyPolicy();
    bool CanGoBack() override { return false; }
    void GoBack() override {}

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnBeforeClosing() override;
};

/// The privacy panel ("privacy_policy") of the options: the policy, and in consent-regulated
/// countries giving or withdrawing consent to personalised ads, stored at once.
class PanelPrivacyPolicy : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnClose;
    engine::Ref<engine::widgets::Button> btnAgree;
    engine::Ref<engine::widgets::Button> btnWithdraw;
    engine::Ref<engine::widgets::Button> btnPrivacyPolicy;
    engine::Ref<engine::widgets::Button> btnPrivacyPolicyMask;
    std::string l10nKeyPrivacyPolicy = "@g.privacypolicy.url";

    void Describe(engine::Fields& fields) override;

    /// Shows the buttons that fit the country and the stored consent.
    void UpdateGDPRConsent();
    void OnClick_Close();
    void OnClick_Agree();
    void OnClick_Withdraw();
    void OnClick_PrivacyPolicy();

protected:
    void OnCreated() override;
    void OnStart() override;
};
