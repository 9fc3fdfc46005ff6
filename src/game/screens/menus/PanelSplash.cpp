/*
 * Leads from the splash to the first scene and handles the player's answer on ad consent. The
 * splash ends by a timer or a tap, whichever comes first, and both meet in one step that starts
 * the ads and changes the scene; latches keep that step and the ad start from running twice. The
 * agreement panel only returns its answer as a close result and leaves storing it to the splash.
 * The privacy panel instead writes a changed answer straight to AdControl, then redraws its
 * buttons from what AdControl reports.
 */
#include "game/screens/menus/PanelSplash.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "foundation/reflection/InspectorAttributes.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/Constants.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/screens/PanelType.h"
#include "game/screens/SceneType.h"
#include "game/screens/menus/ScreenLinks.h"
#include "services/ads/AdControl.h"
#include "storage/device/EngineUtil.h"
#include "ui/panels/FallThroughCatcher.h"
#include "ui/panels/UINavigationController.h"

namespace {

using AnalyticHelper::AgreementActions;

void ReportAgreement(AgreementActions action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::AGREEMENT_ACTION, AnalyticHelper::Name(action));
}

/// Makes `callback` the button's only click action.
void Bind(engine::widgets::Button* button, engine::Callback<> callback) {
    if (!button)
        return;
    // Clearing first drops handlers added earlier, so binding again doesn't stack them.
    button->onClick.Clear();
    button->onClick.Add(std::move(callback));
}

void SetShown(engine::Object* object, bool on) {
    if (object)
        object->setActive(on);
}

}  // namespace

// --- Splash ---------------------------------------------------------------------------------------

void PanelSplash::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("anim", anim)("waitDuration", waitDuration)("waitDurationMin", waitDurationMin);
}

void PanelSplash::OnStart() {
    PanelBase::OnStart();
    if (anim)
        anim->Play();
    // The catcher is a shared instance, not part of this panel, so MoveToTitle has to take this
    // handler off again.
    Tavik::FallThroughCatcher::instance().onClick.Add({this, &PanelSplash::OnClick_Screen});
    StartWaitDuration();
}

void PanelSplash::StartWaitDuration() {
    elapsed = 0;
    // Ends an earlier wait first; two loops running together would both add to elapsed and cut the
    // splash short.
    StopRoutine(waitRoutine);
    waitRoutine = StartRoutine(DoWaitDuration());
}

engine::Routine PanelSplash::DoWaitDuration() {
    for (;;) {
        co_await engine::Seconds(0.1);
        // Counts steps of a tenth of a second, not measured time.
        elapsed += 0.1f;
        // The small margin absorbs rounding in the sum of 0.1f steps. With waitDuration 2 the
        // twentieth step ends the wait even if the sum comes to 1.99999; without the margin that
        // would cost one more step.
        if (elapsed >= waitDuration - 0.0001f) {
            MoveToTitle();
            co_return;
        }
    }
}

void PanelSplash::OnClick_Screen() {
    // Early taps are dropped, not remembered. With waitDurationMin 0.5, a tap after three steps
    // (about 0.3) does nothing, and the player must tap again or wait.
    if (elapsed < waitDurationMin)
        return;
    StopRoutine(waitRoutine);
    MoveToTitle();
}

void PanelSplash::StartAds() {
    // More than one path calls this, so the latch keeps Init to one call per panel. It is set
    // before Init, so a call arriving from within does nothing.
    if (adsStarted)
        return;
    adsStarted = true;
    Tavik::AdControl& ads = Tavik::AdControl::instance();
    ads.Init(Constants::AD_OPTIONS(), false, true, false, {});
    ads.SetFirstBannerDelay(GameSettings::instance().firstBannerDelay);
}

void PanelSplash::MoveToTitle() {
    // The timer, a tap and the consent steps can each end here; only the first gets through.
    if (moved)
        return;
    moved = true;
    // Checks that the catcher exists before asking for it. Remove is given the same owner and
    // handler pair that OnStart added.
    if (Tavik::FallThroughCatcher::IsExistInstance())
        Tavik::FallThroughCatcher::instance().onClick.Remove({this, &PanelSplash::OnClick_Screen});
    StartAds();
    Tavik::UINavigationController* navigation = navigationController();
    if (!navigation)
        return;
    GameData& data = GameData::instance();
    // A player who has neither played nor cleared a level goes straight into the game. Last played
    // 3 with last cleared 0 gives 3, so the title opens instead.
    if (std::max(data.GetLastPlayedLevel(), data.GetLastClearedLevel()) <= 0)
        navigation->ChangeScene(SceneType::GAME);
    else
        navigation->ChangeSceneToTitle();
}

void PanelSplash::FlowAds_Start() {
    // Once the agreement has been shown, no panel opens: the kept answer is read back and applied
    // again after the ad service starts.
    if (GameData::instance().IsAgreementShow()) {
        StartAds();
        Tavik::AdControl& ads = Tavik::AdControl::instance();
        ads.SetGDPRConsent(ads.GetGDPRConsent());
        FlowAds_InitAds();
        return;
    }
    Tavik::UINavigationController* navigation = navigationController();
    Tavik::UIPanelController* panel = navigation ? navigation->PushPanel(PanelType::AGREEMENT) : nullptr;
    // If the panel can't open, the flow goes on without an answer. SetAgreementShow isn't called,
    // so the question stays open for another time.
    if (!panel) {
        FlowAds_InitAds();
        return;
    }
    panel->onClose.Add({this, &PanelSplash::FlowAds_OnConfirmConsent}, true);
}

void PanelSplash::FlowAds_OnConfirmConsent(bool confirm) {
    // Marks the question as asked for either answer, so a refusal doesn't bring it back.
    GameData::instance().SetAgreementShow();
    // The answer is kept by the ad service's back end, so the service starts first.
    StartAds();
    Tavik::AdControl::instance().SetGDPRConsent(confirm);
    FlowAds_InitAds();
}

void PanelSplash::FlowAds_RequestATT() {
    FlowAds_InitAds();
}

void PanelSplash::FlowAds_InitAds() {
    StartAds();
    MoveToTitle();
}

void PanelSplash::FlowAds_Completed(bool success) {
    (void)success;
    MoveToTitle();
}

// --- Agreement ------------------------------------------------------------------------------------

void PanelAgreement::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnPrivacyPolicy", btnPrivacyPolicy)("l10nKeyPrivacyPolicy", l10nKeyPrivacyPolicy)("widGA", widGA)(
        "btnGA_Y", btnGA_Y)("btnGA_N", btnGA_N)("widGX", widGX)("btnGX_Y", btnGX_Y)("btnGX_N", btnGX_N)("widXA", widXA)(
        "btnXA_Y", btnXA_Y)("btnXA_N", btnXA_N)("widXX", widXX)("btnXX_Y", btnXX_Y)("btnXX_N", btnXX_N);
    Tavik::Inspector::Attach(fields, "l10nKeyPrivacyPolicy", Tavik::RenameAttribute("  - L10N key: PrivacyPolicy"));
}

void PanelAgreement::OnCreated() {
    PanelBase::OnCreated();
    const bool regulated = Tavik::EngineUtil::IsGDPRCountry();
    // The country decides between widGX and widXX, so one of these two is shown; widGA and widXA
    // are hidden in both cases.
    SetShown(widGX.TryGet(), regulated);
    SetShown(widXX.TryGet(), !regulated);
    SetShown(widGA.TryGet(), false);
    SetShown(widXA.TryGet(), false);
    if (btnPrivacyPolicy && !ScreenLinks::HasAddress(l10nKeyPrivacyPolicy))
        btnPrivacyPolicy->object().setActive(false);
}

void PanelAgreement::OnStart() {
    PanelBase::OnStart();
    Bind(btnPrivacyPolicy.TryGet(), {this, &PanelAgreement::OnClick_PrivacyPolicy});
    // Hidden groups are bound too, so the handlers don't depend on which group OnCreated chose.
    for (auto* yes : {btnGA_Y.TryGet(), btnGX_Y.TryGet(), btnXA_Y.TryGet(), btnXX_Y.TryGet()})
        Bind(yes, {this, &PanelAgreement::OnClick_Yes});
    for (auto* no : {btnGA_N.TryGet(), btnGX_N.TryGet()})
        Bind(no, {this, &PanelAgreement::OnClick_No});
    // Outside the consent-regulated variants both buttons agree.
    for (auto* no : {btnXA_N.TryGet(), btnXX_N.TryGet()})
        Bind(no, {this, &PanelAgreement::OnClick_Yes});
}

void PanelAgreement::OnClick_Yes() {
    // Keeps the first answer: once closing has begun, a tap on another button can't change
    // confirmed or send a second report. OnClick_No has the same guard.
    if (willDispose())
        return;
    ReportAgreement(AgreementActions::first_agree);
    confirmed = true;
    Close();
}

void PanelAgreement::OnClick_No() {
    if (willDispose())
        return;
    ReportAgreement(AgreementActions::first_withdraw);
    confirmed = false;
    Close();
}

// Opens the link and leaves the panel up, since reading the policy isn't an answer.
void PanelAgreement::OnClick_PrivacyPolicy() {
    ReportAgreement(AgreementActions::option_privacypolicy);
    ScreenLinks::OpenLocalized(l10nKeyPrivacyPolicy);
}

void PanelAgreement::OnBeforeClosing() {
    PanelBase::OnBeforeClosing();
    // PanelSplash receives this value in FlowAds_OnConfirmConsent.
    SetCloseResult(confirmed);
}

// --- Privacy --------------------------------------------------------------------------------------

void PanelPrivacyPolicy::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("btnAgree", btnAgree)("btnWithdraw", btnWithdraw)(
        "btnPrivacyPolicy", btnPrivacyPolicy)("btnPrivacyPolicyMask", btnPrivacyPolicyMask)("l10nKeyPrivacyPolicy",
                                                                                            l10nKeyPrivacyPolicy);
    Tavik::Inspector::Attach(fields, "l10nKeyPrivacyPolicy", Tavik::RenameAttribute("  - L10N key: PrivacyPolicy"));
}

void PanelPrivacyPolicy::OnCreated() {
    PanelBase::OnCreated();
    UpdateGDPRConsent();
}

void PanelPrivacyPolicy::UpdateGDPRConsent() {
    // Tests the button before asking for its object; the null check inside SetShown would come too
    // late.
    auto show = [](engine::widgets::Button* button, bool on) {
        if (button)
            SetShown(&button->object(), on);
    };
    // In a GDPR country only the button that would change the current answer is shown: withdraw
    // after agreeing, agree otherwise. Elsewhere both are hidden and the policy link appears,
    // provided its key has an address.
    if (Tavik::EngineUtil::IsGDPRCountry()) {
        const bool consent = Tavik::AdControl::instance().GetGDPRConsent();
        show(btnAgree.TryGet(), !consent);
        show(btnWithdraw.TryGet(), consent);
        show(btnPrivacyPolicy.TryGet(), false);
    } else {
        show(btnAgree.TryGet(), false);
        show(btnWithdraw.TryGet(), false);
        show(btnPrivacyPolicy.TryGet(), ScreenLinks::HasAddress(l10nKeyPrivacyPolicy));
    }
}

void PanelPrivacyPolicy::OnStart() {
    PanelBase::OnStart();
    if (btnClose)
        btnClose->onClick.Add({this, &PanelPrivacyPolicy::OnClick_Close});
    if (btnAgree)
        btnAgree->onClick.Add({this, &PanelPrivacyPolicy::OnClick_Agree});
    if (btnWithdraw)
        btnWithdraw->onClick.Add({this, &PanelPrivacyPolicy::OnClick_Withdraw});
    if (btnPrivacyPolicy)
        btnPrivacyPolicy->onClick.Add({this, &PanelPrivacyPolicy::OnClick_PrivacyPolicy});
    if (btnPrivacyPolicyMask)
        btnPrivacyPolicyMask->onClick.Add({this, &PanelPrivacyPolicy::OnClick_PrivacyPolicy});
}

void PanelPrivacyPolicy::OnClick_Close() {
    Close();
}

void PanelPrivacyPolicy::OnClick_Agree() {
    ReportAgreement(AgreementActions::option_agree);
    Tavik::AdControl& ads = Tavik::AdControl::instance();
    // Consent is set before the ads are fetched, so the fetch comes under the new answer.
    // UpdateGDPRConsent goes last because it reads the answer back to swap the buttons.
    ads.SetGDPRConsent(true);
    ads.FetchAll();
    UpdateGDPRConsent();
}

// Mirrors OnClick_Agree: ads are fetched again after a withdrawal too, and the panel stays open so
// the player can change the answer back.
void PanelPrivacyPolicy::OnClick_Withdraw() {
    ReportAgreement(AgreementActions::option_withdraw);
    Tavik::AdControl& ads = Tavik::AdControl::instance();
    ads.SetGDPRConsent(false);
    ads.FetchAll();
    UpdateGDPRConsent();
}

void PanelPrivacyPolicy::OnClick_PrivacyPolicy() {
    ReportAgreement(AgreementActions::option_privacypolicy);
    ScreenLinks::OpenLocalized(l10nKeyPrivacyPolicy);
}
