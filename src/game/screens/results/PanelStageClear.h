#pragma once

#include "engine/core/Ref.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine::widgets {
class Button;
}
namespace Tavik {
class AnimationEndListener;
}
class GameModel;
class WidgetMission;

/// The panel after a cleared level ("stage_clear"): the stars earned and the level's missions,
/// then, when it is due, the review prompt. It ends the visit to the game scene: closing it shows
/// an interstitial when ads are on and one is due, then changes to the title scene.
class PanelStageClear : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnClose;
    engine::Ref<engine::widgets::Button> btnContinue;
    /// Plays "LAni_Clear_Star_00" to "LAni_Clear_Star_03" by the stars earned; may be absent.
    engine::Ref<Tavik::AnimationEndListener> animStar;
    engine::Ref<WidgetMission> widMission;
    /// The stars earned, set by `Init`.
    int star = 0;

    void Describe(engine::Fields& fields) override;

    /// Called by the opener right after the push, before the panel starts.
    void Init(const GameModel& model);
    void OnClick_Close();
    void OnClick_Continue();
    void GoBack() override { OpenAdInterstitial(); }
    void OnCompleteAdInterstitial(bool success);
    void OnClosedAdInterstitial();

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    /// Once: the interstitial when one is due, then the title.
    void OpenAdInterstitial();
    void OpenReview();
    bool leaving = false;
};
