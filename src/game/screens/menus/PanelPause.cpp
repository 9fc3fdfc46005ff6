/*
 * Runs the pause and options panel, a panel that confirms a restart and one that waits for a tap.
 * Widgets may be missing, so handlers are attached only where one exists, and they pass the
 * player's choices on to shared services such as GameData. The longest path is a restart:
 * confirmation, clearing of the game's data, an interstitial unless ads are off, then closing. The
 * confirm and ad panels each hand a bool back through their close callbacks. This panel answers
 * its opener the same way, copying canRestart into the close result as it closes.
 */
#include "game/screens/menus/PanelPause.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "foundation/reflection/InspectorAttributes.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/G.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/SocialHelper.h"
#include "game/screens/PanelType.h"
#include "game/screens/menus/ScreenLinks.h"
#include "game/screens/results/PanelAd.h"
#include "platform/Prefs.h"
#include "services/ads/AdControl.h"
#include "services/device/VibrationControl.h"
#include "services/social/SocialControl.h"
#include "storage/device/EngineUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "ui/localization/LanguageSettings.h"
#include "ui/panels/UINavigationController.h"

namespace {

using AnalyticHelper::PauseActions;

// Presses reported here share the OPTION_ACTION event and differ only by the action's name.
void Report(PauseActions action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::OPTION_ACTION, AnalyticHelper::Name(action));
}

// Compares the object's own active flag first, so a repeated call with the same state doesn't
// switch it again. A null widget is ignored.
void SetShown(engine::Component* widget, bool on) {
    if (widget && widget->object().activeSelf() != on)
        widget->object().setActive(on);
}

template <class Owner>
void Bind(engine::widgets::Button* button, Owner* owner, void (Owner::*handler)()) {
    // Adds to whatever the button already runs, without clearing it, so each handler should be
    // bound once.
    if (button)
        button->onClick.Add({owner, handler});
}

}  // namespace

void PanelPause::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("TEST_widConsole", TEST_widConsole)("TEST_btnResetData", TEST_btnResetData)(
        "TEST_btnAddCoin", TEST_btnAddCoin)("TEST_addCoinAmount", TEST_addCoinAmount)(
        "TEST_btnUnlockUnits", TEST_btnUnlockUnits)("TEST_btnAdTestSuite", TEST_btnAdTestSuite)("btnClose", btnClose)(
        "btnSFX", btnSFX)("btnBGM", btnBGM)("btnVIBRATE", btnVIBRATE)("btnLanguage", btnLanguage)("btnRate", btnRate)(
        "btnCredits", btnCredits)("btnContact", btnContact)("l10nKeyContact", l10nKeyContact)(
        "btnMoreGames", btnMoreGames)("l10nKeyMoreGames", l10nKeyMoreGames)("btnPrivacyPolicy", btnPrivacyPolicy)(
        "btnSocialLogOut", btnSocialLogOut)("btnSocialLogIn", btnSocialLogIn)("btnLeaderboard", btnLeaderboard)(
        "btnAchievement", btnAchievement)("btnOption", btnOption)("btnResume", btnResume)("btnRestart", btnRestart);
    // Attach refers to the field by the string used in the list above, so renaming a field means
    // changing both places.
    Tavik::Inspector::Attach(fields, "TEST_addCoinAmount", Tavik::RenameAttribute("  - Amount"));
    Tavik::Inspector::Attach(fields, "l10nKeyContact", Tavik::RenameAttribute("  - L10N key: Contact"));
    Tavik::Inspector::Attach(fields, "l10nKeyMoreGames", Tavik::RenameAttribute("  - L10N key: MoreGames"));
}

// Copies the stored switches into the toggles. The change handlers flip the stored value without
// passing the toggle's own, so the two must agree before the first tap: with sound stored on but
// shown off, a tap would show on and store off.
void PanelPause::ShowSettings() {
    GameData& data = GameData::instance();
    if (btnSFX)
        btnSFX->setValue(data.useSFX());
    if (btnBGM)
        btnBGM->setValue(data.useBGM());
    if (btnVIBRATE)
        btnVIBRATE->setValue(data.useVibrate());
}

// Reads the settings again, so that an opening shows values changed since the panel was created.
void PanelPause::OnBeforeOpenning() {
    PanelBase::OnBeforeOpenning();
    ShowSettings();
}

void PanelPause::OnCreated() {
    PanelBase::OnCreated();
    ShowSettings();

    Tavik::LanguageSettings& language = Tavik::LanguageSettings::instance();
    languages = language.GetLanguageCodes();
    // The index counts within this copy of the list, for example 2 when the current code is the
    // third entry. A current code that isn't listed gives -1, which OnClick_Language turns into 0
    // on the next press.
    const auto at = std::find(languages.begin(), languages.end(), language.GetLanguageCode());
    currentLanguageIndex = at == languages.end() ? -1 : static_cast<int>(at - languages.begin());

    UpdateSocialButtons();
    // A link without an address is no button.
    if (btnContact && !ScreenLinks::HasAddress(l10nKeyContact))
        btnContact->object().setActive(false);
    if (btnMoreGames && !ScreenLinks::HasAddress(l10nKeyMoreGames))
        btnMoreGames->object().setActive(false);

    // The debug buttons get their handlers only when useDebugControls is set. Otherwise the
    // console is hidden and its buttons have nothing attached here.
    const bool debug = GameSettings::instance().useDebugControls;
    if (TEST_widConsole)
        TEST_widConsole->setActive(debug);
    if (debug) {
        Bind(TEST_btnResetData.TryGet(), this, &PanelPause::TEST_OnClick_ResetData);
        Bind(TEST_btnAddCoin.TryGet(), this, &PanelPause::TEST_OnClick_AddCoin);
        Bind(TEST_btnUnlockUnits.TryGet(), this, &PanelPause::TEST_OnClick_UnlockUnits);
        Bind(TEST_btnAdTestSuite.TryGet(), this, &PanelPause::TEST_OnClick_AdTestSuite);
    }
}

// The three toggles are attached by hand because Bind takes only buttons and their onClick.
void PanelPause::OnStart() {
    PanelBase::OnStart();
    Bind(btnClose.TryGet(), this, &PanelPause::OnClick_Close);
    if (btnSFX)
        btnSFX->onChange.Add({this, &PanelPause::OnClick_SFX});
    if (btnBGM)
        btnBGM->onChange.Add({this, &PanelPause::OnClick_BGM});
    if (btnVIBRATE)
        btnVIBRATE->onChange.Add({this, &PanelPause::OnClick_VIBRATE});
    Bind(btnLanguage.TryGet(), this, &PanelPause::OnClick_Language);
    Bind(btnRate.TryGet(), this, &PanelPause::OnClick_Rate);
    Bind(btnCredits.TryGet(), this, &PanelPause::OnClick_Credits);
    Bind(btnContact.TryGet(), this, &PanelPause::OnClick_Contact);
    Bind(btnMoreGames.TryGet(), this, &PanelPause::OnClick_MoreGames);
    Bind(btnPrivacyPolicy.TryGet(), this, &PanelPause::OnClick_PrivacyPolicy);
    Bind(btnSocialLogOut.TryGet(), this, &PanelPause::OnClick_SocialLogOut);
    Bind(btnSocialLogIn.TryGet(), this, &PanelPause::OnClick_SocialLogIn);
    Bind(btnLeaderboard.TryGet(), this, &PanelPause::OnClick_Leaderboard);
    Bind(btnAchievement.TryGet(), this, &PanelPause::OnClick_Achievement);
    Bind(btnOption.TryGet(), this, &PanelPause::OnClick_Option);
    Bind(btnResume.TryGet(), this, &PanelPause::OnClick_Resume);
    Bind(btnRestart.TryGet(), this, &PanelPause::OnClick_Restart);
}

// Shares the resume path, so leaving by this button is reported as a resume too.
void PanelPause::OnClick_Close() {
    OnClick_Resume();
}

void PanelPause::OnClick_Resume() {
    // Once closing has begun a further tap is dropped, which keeps one dismissal from being
    // reported twice.
    if (willDispose())
        return;
    Report(PauseActions::resume);
    Close();
}

void PanelPause::OnClick_SFX() {
    GameData::instance().ToggleSFX();
}

void PanelPause::OnClick_BGM() {
    GameData::instance().ToggleBGM();
}

void PanelPause::OnClick_VIBRATE() {
    GameData::instance().ToggleVIBRATE();
    // Gives a sample pulse only when the toggle now reads on; switching vibration off stays still.
    if (btnVIBRATE && btnVIBRATE->value())
        Tavik::VibrationControl::Vibrate(Tavik::VibrationStyle::SUCCESS);
}

void PanelPause::OnClick_Language() {
    Report(PauseActions::language);
    // With an empty list the step below would yield index 0 and read past the end.
    if (languages.empty())
        return;
    // Steps to the next code and wraps: with three languages, 0 goes to 1 and 2 goes back to 0.
    // From -1 the sum is 0, so an unlisted language leads to the first entry.
    currentLanguageIndex =
        currentLanguageIndex + 1 >= static_cast<int>(languages.size()) ? 0 : currentLanguageIndex + 1;
    Tavik::LanguageSettings::instance().SetLanguageCode(languages[currentLanguageIndex]);
}

void PanelPause::OnClick_Rate() {
    Report(PauseActions::rate);
    Tavik::EngineUtil::OpenMarket();
}

void PanelPause::OnClick_Credits() {
    Report(PauseActions::credit);
    Close(true);
}

void PanelPause::OnClick_Contact() {
    Report(PauseActions::contact);
    ScreenLinks::OpenLocalized(l10nKeyContact);
}

void PanelPause::OnClick_MoreGames() {
    Report(PauseActions::moregames);
    ScreenLinks::OpenLocalized(l10nKeyMoreGames);
}

void PanelPause::OnClick_PrivacyPolicy() {
    Report(PauseActions::policy);
    if (Tavik::UINavigationController* navigation = navigationController())
        navigation->PushPanel(PanelType::PRIVACY_POLICY);
}

// One of the two buttons is shown at a time, and canUse decides which. The sign-in and sign-out
// callbacks come back here and ignore their own bool, so the buttons follow the service's state,
// not the outcome of a single request.
void PanelPause::UpdateSocialButtons() {
    const bool signedIn = Tavik::SocialControl::instance().canUse();
    SetShown(btnSocialLogOut.TryGet(), signedIn);
    SetShown(btnSocialLogIn.TryGet(), !signedIn);
}

void PanelPause::OnClick_SocialLogOut() {
    Report(PauseActions::logout);
    Tavik::SocialControl::instance().Logout({this, [this](bool) { UpdateSocialButtons(); }});
}

void PanelPause::OnClick_SocialLogIn() {
    Report(PauseActions::login);
    Tavik::SocialControl& social = Tavik::SocialControl::instance();
    // Registered before Login so that both handlers are in place when the attempt begins. They
    // look after the wait panel and the report, while the callback given to Login only refreshes
    // the buttons.
    social.RegistLoginHandle({this, &PanelPause::OnLoginStarted}, {this, &PanelPause::OnLoginFinished});
    social.Login({this, [this](bool) { UpdateSocialButtons(); }}, true);
}

// Keeps a reference to the wait panel so that OnLoginFinished can remove that very one. The panel
// ignores the back key, so the player can't dismiss it that way.
void PanelPause::OnLoginStarted() {
    if (Tavik::UINavigationController* navigation = navigationController())
        loginPanel = navigation->PushPanel(PanelType::SOCIAL_LOGIN);
}

void PanelPause::OnLoginFinished(bool success) {
    // The wait panel goes, whether or not it has opened yet; the input blocker it held goes with it.
    if (Tavik::UINavigationController* navigation = navigationController()) {
        if (Tavik::UIPanelController* wait = loginPanel.TryGet())
            navigation->PopPanel(*wait);
        else
            navigation->PopPanel();
    }
    // Dropped after every attempt, so the next sign-in doesn't begin with a reference to the old
    // panel.
    loginPanel = nullptr;
    if (success)
        AnalyticHelper::ReportLogin();
}

void PanelPause::OnClick_Leaderboard() {
    Report(PauseActions::rank);
    // The helper works through the navigation controller; without one the press is reported but
    // nothing opens.
    if (Tavik::UINavigationController* navigation = navigationController())
        SocialHelper::OpenLeaderboard(*navigation);
}

void PanelPause::OnClick_Achievement() {
    Report(PauseActions::achievement);
    if (Tavik::UINavigationController* navigation = navigationController())
        SocialHelper::OpenAchievement(*navigation);
}

void PanelPause::OnClick_Option() {
    Report(PauseActions::option);
}

void PanelPause::OnClick_Restart() {
    Report(PauseActions::restart);
    Tavik::UINavigationController* navigation = navigationController();
    // The restart waits for the confirm panel's close result. If there is no navigation controller
    // or the panel can't be pushed, nothing is attached and the pause panel stays as it was.
    if (Tavik::UIPanelController* confirm = navigation ? navigation->PushPanel(PanelType::CONFIRM_RESTART) : nullptr)
        confirm->onClose.Add({this, &PanelPause::OnClose_PanelConfirmRestart}, true);
}

void PanelPause::OnClose_PanelConfirmRestart(bool restart) {
    if (!restart)
        return;
    // Data is cleared as soon as the player confirms, before the ad, so the ad's outcome has no
    // bearing on it.
    GameData::instance().ClearGameData();
    OpenAdInterstitial();
}

void PanelPause::OpenAdInterstitial() {
    // With ads switched off, control goes straight to the end of the chain and the interstitial
    // counters are left alone.
    if (GameData::instance().IsNoAds()) {
        OnClosedAdInterstitial();
        return;
    }
    Tavik::UINavigationController* navigation = navigationController();
    Tavik::UIPanelController* ad = navigation ? navigation->PushPanel(PanelType::AD_INTERSTITIAL) : nullptr;
    // An ad panel that can't be opened counts as a failed ad, and the restart goes on all the
    // same.
    if (!ad) {
        OnCompleteAdInterstitial(false);
        return;
    }
    ad->onClose.Add({this, &PanelPause::OnCompleteAdInterstitial}, true);
    // The ad's location is set only if the pushed panel really is a PanelAdInterstitial. The close
    // callback above is attached whatever its type.
    if (auto* interstitial = dynamic_cast<PanelAdInterstitial*>(ad))
        interstitial->Init(AnalyticHelper::InterstitialAdLocations::pause);
}

// The bool only chooses which counter is updated. Both outcomes go on to the restart, so a failed
// ad doesn't hold the player in the pause panel.
void PanelPause::OnCompleteAdInterstitial(bool success) {
    GameData& data = GameData::instance();
    if (success)
        data.ResetInterstitial(0);
    else
        data.IncrInterstitialFailureCount(true, 0);
    OnClosedAdInterstitial();
}

void PanelPause::OnClosedAdInterstitial() {
    G::isPaused = false;
    // Must be true before Close, because OnBeforeClosing copies it into the result.
    canRestart = true;
    Close();
}

// Handlers don't pass a result to Close; they rely on this copy. It is false unless the restart
// chain ran to its end.
void PanelPause::OnBeforeClosing() {
    PanelBase::OnBeforeClosing();
    SetCloseResult(canRestart);
}

void PanelPause::OnAfterClosing() {
    PanelBase::OnAfterClosing();
    // Covers the ways out that bypass the restart chain, such as resume and credits. On those the
    // flag isn't cleared here until closing has finished.
    G::isPaused = false;
}

// Wipes two separate stores, the encrypted one and the platform preferences; clearing only one
// would leave the other's entries behind.
void PanelPause::TEST_OnClick_ResetData() {
    Tavik::EncryptedPrefStore::DeleteAll();
    platform::Prefs::instance().DeleteAll();
}

void PanelPause::TEST_OnClick_AddCoin() {
    GameData::instance().IncrItem(ProductItemType::coin, TEST_addCoinAmount, false);
}

// Adds to the current counts instead of setting them, so each press asks for another 999 of both.
void PanelPause::TEST_OnClick_UnlockUnits() {
    GameData::instance().IncrItem(ProductItemType::bomb, 999, false);
    GameData::instance().IncrItem(ProductItemType::missile, 999, false);
}

void PanelPause::TEST_OnClick_AdTestSuite() {
    Tavik::AdControl::instance().OpenTestSuite();
}

// --- Restart confirmation -------------------------------------------------------------------------

void PanelConfirmRestart::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("btnYes", btnYes);
}

void PanelConfirmRestart::OnStart() {
    PanelBase::OnStart();
    Bind(btnClose.TryGet(), this, &PanelConfirmRestart::OnClick_Close);
    Bind(btnYes.TryGet(), this, &PanelConfirmRestart::OnClick_Yes);
}

void PanelConfirmRestart::OnClick_Close() {
    Close();
}

// The guard keeps a late tap on yes from changing an answer already on its way. Leaving by
// btnClose keeps canRestart false, which PanelPause takes as a no.
void PanelConfirmRestart::OnClick_Yes() {
    if (willDispose())
        return;
    canRestart = true;
    Close();
}

void PanelConfirmRestart::OnBeforeClosing() {
    PanelBase::OnBeforeClosing();
    SetCloseResult(canRestart);
}

// --- Tap to resume --------------------------------------------------------------------------------

void PanelResume::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose);
}

void PanelResume::OnStart() {
    PanelBase::OnStart();
    // Without a close button the panel catches touches that fall through to the backdrop. The
    // catch is released with an empty callback before closing, in OnClick_Screen and GoBack;
    // OnClick_Close needn't do so, since no catch was made.
    if (btnClose)
        Bind(btnClose.TryGet(), this, &PanelResume::OnClick_Close);
    else
        CatchFallThroughTouchEvent({this, &PanelResume::OnClick_Screen});
}

void PanelResume::OnClick_Close() {
    Close();
}

void PanelResume::OnClick_Screen() {
    CatchFallThroughTouchEvent({});
    Close();
}

// The back key works for both setups, releasing the touch catch only if OnStart installed one.
void PanelResume::GoBack() {
    if (!btnClose)
        CatchFallThroughTouchEvent({});
    Close();
}
