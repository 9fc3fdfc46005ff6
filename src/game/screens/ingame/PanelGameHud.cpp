// The in-game screen's panel queue, the pause entry, the HUD (shots, missions, stars) and the
// tutorial hints.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/widgets/Label.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "game/field/VUnit.h"
#include "game/screens/PanelType.h"
#include "game/screens/ingame/PanelGame.h"
#include "game/screens/widgets/WidgetMission.h"
#include "ui/panels/UINavigationController.h"

namespace {

// Accepts a null object, so optional widgets need no test at the call, and skips setActive when
// the state already fits.
void SetShown(engine::Object* object, bool shown) {
    if (object && object->activeSelf() != shown)
        object->setActive(shown);
}

}  // namespace

// --- Panel queue ---------------------------------------------------------------------------------------

void PanelGame::AddPanelQueue(PanelOpener opener) {
    // The opener is stored, not run, so the panel is created only when its turn comes. With no
    // panel open that is at once.
    panelQueue.push_back(std::move(opener));
    CheckPanelQueue();
}

// Opens at most one panel per call and hooks itself to that panel's closing, which brings up the
// next. While any panel is open it does nothing.
void PanelGame::CheckPanelQueue() {
    Tavik::UINavigationController* navigation = navigationController();
    if (!navigation || navigation->hasOpenedPanel())
        return;
    if (!panelQueue.empty()) {
        // The entry leaves the queue before it runs, so an opener that adds to the queue or checks
        // it again does not meet itself there.
        PanelOpener opener = std::move(panelQueue.front());
        panelQueue.erase(panelQueue.begin());
        if (Tavik::UIPanelController* panel = opener ? opener() : nullptr)
            panel->onClosed.Add({this, &PanelGame::CheckPanelQueue}, true);
        return;
    }
    // Moved out and cleared before the call, so it runs once per setting and may itself set a new
    // handler.
    engine::Callback<> finished = std::move(onFinishedPanelQueue);
    onFinishedPanelQueue = {};
    finished();
}

// --- Pause ------------------------------------------------------------------------------------------------

bool PanelGame::CanOpenPanel() {
    if (waitStageReady || waitGameReady || isClear || waitNextLevel || !navigationController())
        return false;
    // A shot in flight would pass through the frozen board.
    if (model && model->currUnit && model->currUnit->isWaitHitOther())
        return false;
    return IsFrontPanel();
}

void PanelGame::OnClick_Pause() {
    // The button is stricter than OnAppPause: it also needs CanOpenPanel and no shot under way.
    // The report is sent only after these tests.
    if (!CanOpenPanel() || isShooted)
        return;
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION,
                                       AnalyticHelper::Name(AnalyticHelper::InGameActions::pause));
    OnAppPause();
}

void PanelGame::OnAppPause() {
    if (!isReady)
        return;
    // This test is repeated here because OnAppPause does not go through CanOpenPanel and can be
    // called without the button.
    if (model && model->currUnit && model->currUnit->isWaitHitOther())
        return;
    Tavik::UINavigationController* navigation = navigationController();
    Tavik::UIPanelController* panel = navigation ? navigation->PushPanel(PanelType::PAUSE) : nullptr;
    if (!panel)
        return;
    panel->onClose.Add({this, &PanelGame::OnClose_PanelPause}, true);
    // Whatever waited in the queue while the pause panel was open may open now.
    panel->onClosed.Add({this, &PanelGame::CheckPanelQueue}, true);
}

void PanelGame::OnClose_PanelPause(bool restart) {
    if (!restart)
        return;
    // The game over panel is queued rather than pushed, because the pause panel may still be open
    // at this moment. The onClosed hook set in OnAppPause takes the queue up again.
    AddPanelQueue([this]() -> Tavik::UIPanelController* {
        Tavik::UINavigationController* nav = navigationController();
        return nav ? nav->PushPanel(PanelType::GAME_OVER) : nullptr;
    });
}

// --- HUD -------------------------------------------------------------------------------------------------

void PanelGame::UpdateMove() {
    if (!lblMoves || !model)
        return;
    const int left = model->GetRemainShootCount();
    // A negative count has no number to show and appears as two dashes.
    lblMoves->text = left < 0 ? std::string("--") : std::to_string(left);
}

void PanelGame::UpdateMission() {
    if (widMission && model)
        widMission->Init(model->GetShootLimit(), model->GetMission());
}

void PanelGame::UpdateMissionProgress() {
    if (widMission && model)
        widMission->UpdateProgress(model->GetRemainShootCount(), model->GetRemainMission());
}

void PanelGame::UpdateStar() {
    if (!model || !model->level())
        return;
    const std::vector<int>& stars = model->level()->stars;
    // The last star's score is the divisor, so a level with 0 there keeps its markers where they
    // are.
    if (stars.size() >= 3 && starPositions.size() >= 3 && stars[2] != 0) {
        const glm::vec3& p0 = starPositions[0];
        const float span = starPositions[2].x - p0.x;
        // The first two markers are placed in proportion to their score. With stars at 100, 250
        // and 500 and a bar 400 wide, they stand 80 and 200 from the start. The places are
        // computed from starPositions, not from the markers, so repeated calls do not shift them.
        for (std::size_t i = 0; i < 2 && i < widStarPivot.size(); ++i)
            if (widStarPivot[i])
                widStarPivot[i]->setLocalPosition(
                    p0 + glm::vec3(1, 0, 0) * (span * static_cast<float>(stars[i]) / static_cast<float>(stars[2])));
    }
    const int earned = model->GetEarnedStar(GameData::instance().GetScore());
    // The icons are touched only when the number of stars changes. With two earned, the first two
    // lit icons and the third unlit one are shown.
    if (earned == lastStar)
        return;
    lastStar = earned;
    for (std::size_t i = 0; i < widStarOn.size(); ++i)
        SetShown(widStarOn[i].TryGet(), static_cast<int>(i) < earned);
    for (std::size_t i = 0; i < widStarOff.size(); ++i)
        SetShown(widStarOff[i].TryGet(), static_cast<int>(i) >= earned);
}

// --- Tutorial hints --------------------------------------------------------------------------------------

void PanelGame::ShowTutorialStep() {
    if (canPassTutorial)
        return;
    // Counts calls, and each merge makes one: the first shows hint one, the second only moves on,
    // the third shows hint two. Later calls change nothing.
    switch (tutorialStep) {
        case 0:
            tutorialStep = 1;
            SetShown(widTutorialStep1.TryGet(), true);
            break;
        case 1: tutorialStep = 2; break;
        case 2:
            tutorialStep = 3;
            SetShown(widTutorialStep2.TryGet(), true);
            break;
        default: break;
    }
}

void PanelGame::HideTutorialStep() {
    if (canPassTutorial)
        return;
    // Hides the hint of the current step without moving the step; at step 2 no hint is up. Hiding
    // the second hint also records the tutorial as shown.
    if (tutorialStep == 1) {
        SetShown(widTutorialStep1.TryGet(), false);
    } else if (tutorialStep == 3) {
        SetShown(widTutorialStep2.TryGet(), false);
        GameData::instance().SetTutorialFlag(AnalyticHelper::Name(AnalyticHelper::TutorialTypes::tutorial_show));
    }
}

// Starts the wait with the given time already spent. With a delay of 5, a time of 3 leaves 2 to
// wait, while a time of 8 raises the delay to 8 and makes the hand due at once.
void PanelGame::ResetTutorialHand(float time) {
    tutorialDelay = std::max(tutorialDelay, time);
    tutorialElapsed = time;
    UpdateTutorialHand(0);
}

void PanelGame::UpdateTutorialHand(float deltaTime) {
    if (tutorialElapsed < tutorialDelay)
        tutorialElapsed += deltaTime;
    // Judged anew on each call, so the hand goes away while input is blocked and comes back
    // without a new wait.
    const bool visible = isReady && tutorialDelay <= tutorialElapsed && CanInteraction(false);
    if (visible == tutorialVisible)
        return;
    tutorialVisible = visible;
    SetShown(widTutorialHand.TryGet(), visible);
}

void PanelGame::ClearTutorialHand() {
    // Each time the hand is cleared while in view, the next wait grows longer. This must come
    // before UpdateTutorialHand, which resets tutorialVisible.
    if (tutorialVisible)
        tutorialDelay += tutorialTimeIncr;
    tutorialElapsed = 0;
    UpdateTutorialHand(0);
}
