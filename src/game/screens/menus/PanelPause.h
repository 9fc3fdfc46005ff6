#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine {
class Object;
}
namespace engine::widgets {
class Button;
class Toggle;
}  // namespace engine::widgets

/// The pause panel ("pause") and, from the same class, the options panel ("option"): sound, music
/// and vibration switches and the language, each stored at once; links to rate, contact, more
/// games and the privacy panel; signing in and out of the game service, its leaderboard and
/// achievements; restart with confirmation and an interstitial; and a debug console. Every widget
/// but `btnClose` is optional.
///
/// Its close result (`canRestart`) tells the in-game screen whether the player chose to restart.
class PanelPause : public PanelBase {
public:
    engine::Ref<engine::Object> TEST_widConsole;
    engine::Ref<engine::widgets::Button> TEST_btnResetData;
    engine::Ref<engine::widgets::Button> TEST_btnAddCoin;
    int TEST_addCoinAmount = 9999;
    engine::Ref<engine::widgets::Button> TEST_btnUnlockUnits;
    engine::Ref<engine::widgets::Button> TEST_btnAdTestSuite;
    engine::Ref<engine::widgets::Button> btnClose;
    engine::Ref<engine::widgets::Toggle> btnSFX;
    engine::Ref<engine::widgets::Toggle> btnBGM;
    engine::Ref<engine::widgets::Toggle> btnVIBRATE;
    engine::Ref<engine::widgets::Button> btnLanguage;
    engine::Ref<engine::widgets::Button> btnRate;
    engine::Ref<engine::widgets::Button> btnCredits;
    engine::Ref<engine::widgets::Button> btnContact;
    /// The localization key of the contact address.
    std::string l10nKeyContact;
    engine::Ref<engine::widgets::Button> btnMoreGames;
    /// The localization key of the more-games address.
    std::string l10nKeyMoreGames;
    engine::Ref<engine::widgets::Button> btnPrivacyPolicy;
    engine::Ref<engine::widgets::Button> btnSocialLogOut;
    engine::Ref<engine::widgets::Button> btnSocialLogIn;
    engine::Ref<engine::widgets::Button> btnLeaderboard;
    engine::Ref<engine::widgets::Button> btnAchievement;
    engine::Ref<engine::widgets::Button> btnOption;
    engine::Ref<engine::widgets::Button> btnResume;
    engine::Ref<engine::widgets::Button> btnRestart;
    /// The language codes offered, in table order, and the current one's index (-1: not among them).
    std::vector<std::string> languages;
    int currentLanguageIndex = -1;
    /// The result.
    bool canRestart = false;

    void Describe(engine::Fields& fields) override;

    void OnClick_Close();
    void OnClick_Resume();
    void OnClick_SFX();
    void OnClick_BGM();
    void OnClick_VIBRATE();
    /// The next language of the list, the first after the last; nothing without languages.
    void OnClick_Language();
    void OnClick_Rate();
    /// Closes at once, without the closing tweens.
    void OnClick_Credits();
    void OnClick_Contact();
    void OnClick_MoreGames();
    void OnClick_PrivacyPolicy();
    void OnClick_SocialLogOut();
    void OnClick_SocialLogIn();
    void OnClick_Leaderboard();
    void OnClick_Achievement();
    void OnClick_Option();
    void OnClick_Restart();
    void OnClose_PanelConfirmRestart(bool restart);
    void OpenAdInterstitial();
    void OnCompleteAdInterstitial(bool success);
    void OnClosedAdInterstitial();

    void TEST_OnClick_ResetData();
    void TEST_OnClick_AddCoin();
    void TEST_OnClick_UnlockUnits();
    void TEST_OnClick_AdTestSuite();

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnBeforeClosing() override;
    void OnAfterClosing() override;

private:
    /// Shows sign-in or sign-out by whether the game service is usable.
    void UpdateSocialButtons();
    void OnLoginStarted();
    void OnLoginFinished(bool success);

    engine::Ref<Tavik::UIPanelController> loginPanel;
};

/// Asks whether to restart ("confirm_restart"); its close result is the answer.
class PanelConfirmRestart : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnClose;
    engine::Ref<engine::widgets::Button> btnYes;
    bool canRestart = false;

    void Describe(engine::Fields& fields) override;

    void OnClick_Close();
    void OnClick_Yes();

protected:
    void OnStart() override;
    void OnBeforeClosing() override;
};

/// Shown while the game service signs the player in ("social_login"); the sign-in that opened it
/// removes it. The back key does nothing.
class PanelSocialLogin : public PanelBase {
public:
    bool CanGoBack() override { return false; }
    void GoBack() override {}
};

/// Tap to resume ("resume"): its close button, or without one any tap on its backdrop, closes it.
class PanelResume : public PanelBase {
public:
    /// May be absent.
    engine::Ref<engine::widgets::Button> btnClose;

    void Describe(engine::Fields& fields) override;

    void OnClick_Close();
    void OnClick_Screen();
    void GoBack() override;

protected:
    void OnStart() override;
};
