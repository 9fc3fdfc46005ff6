// The in-game screen: its fields, start-up, the reset of a run, the level and stage flow, the frame
// and physics steps, clear, game over and continue, the replay paths and the debug texts.
#include "game/screens/ingame/PanelGame.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/text/StringOp.h"
#include "foundation/time/TimeUtil.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/Constants.h"
#include "game/data/G.h"
#include "game/data/Game.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/field/GameEnvironment.h"
#include "game/field/TemplatePool.h"
#include "game/field/UnitBallJoint.h"
#include "game/field/VUnit.h"
#include "game/field/WidgetShootGuide.h"
#include "game/screens/PanelType.h"
#include "game/screens/ingame/PanelStageStart.h"
#include "game/screens/ingame/VWidgetUseItem.h"
#include "game/screens/results/PanelGameOver.h"
#include "game/screens/results/PanelStageClear.h"
#include "game/screens/rewards/PanelAttend.h"
#include "game/screens/scenes/PanelGameLoading.h"
#include "game/screens/widgets/WidgetMission.h"
#include "services/achievements/AchieveControl.h"
#include "services/device/ShakeDetector.h"
#include "services/device/VibrationControl.h"
#include "services/diagnostics/DebugControl.h"
#include "services/social/SocialControl.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "ui/panels/LoadingControllerBase.h"
#include "ui/panels/UINavigationController.h"

namespace {

using Tavik::UINavigationController;

const char* OX(bool yes) {
    return yes ? "O" : "X";
}

// The analytics name of a tutorial step doubles as the key of its flag in the game data, so a name
// changed there would no longer find flags set under the old one.
std::string TutorialFlag(AnalyticHelper::TutorialTypes type) {
    return std::string(AnalyticHelper::Name(type));
}

}  // namespace

void PanelGame::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("TEST_btnReport", TEST_btnReport)("btnPause", btnPause)("pivotWheel", pivotWheel)("env", env)(
        "jointUpdateStep", jointUpdateStep)("widMoves", widMoves)("lblMoves", lblMoves)("widMission", widMission)(
        "widStars", widStars)("widStarPivot", widStarPivot)("widStarOn", widStarOn)("widStarOff", widStarOff)(
        "btnSwitch", btnSwitch)("sprNextUnit", sprNextUnit)("btnUseItemBomb", btnUseItemBomb)(
        "btnUseItemMissile", btnUseItemMissile)("widTutorialHand", widTutorialHand)("tutorialTime", tutorialTime)(
        "tutorialTimeIncr", tutorialTimeIncr)("hideOnTutotial", hideOnTutotial)("widTutorialStep1", widTutorialStep1)(
        "widTutorialStep2", widTutorialStep2)("lblCountdown", lblCountdown)("deadCountTime", deadCountTime)(
        "tweenShootBombDuration", tweenShootBombDuration)("tweenShootBombEase", tweenShootBombEase)(
        "tweenShootMissileDuration", tweenShootMissileDuration)("tweenShootMissileEase", tweenShootMissileEase)(
        "shotTimeout", shotTimeout);
}

// --- Start --------------------------------------------------------------------------------------------

void PanelGame::OnCreated() {
    G::usePausePanel = true;
    Game::isStarted = true;
    engine::Log::Info(engine::Format("[TAVIK::PanelTitle] OnAwake:: passGameLoading={0}",
                                     UINavigationController::GetSceneHistoryCount() > 0));
    isInitializedSocial = true;
}

void PanelGame::OnStart() {
    if (env && pivotWheel)
        env->SetWheelPivot(*pivotWheel);
    startRoutine = StartRoutine(DoCheckStart());
}

void PanelGame::OnDisposed() {
    Unsubscribe();
    PanelBase::OnDisposed();
}

// Starts the screen over several frames: it waits for a raised loading screen to be fully open,
// sets the game up behind it, then closes it and waits until it has closed.
// `Game::waitSceneLoaging` stays set from the first line to the last.
engine::Routine PanelGame::DoCheckStart() {
    Game::waitSceneLoaging = true;
    const double startedAt = engine::Time::unscaledTime();
    UINavigationController* navigation = navigationController();
    engine::Ref<Tavik::LoadingControllerBase> loading = navigation ? navigation->GetLoadingPanel() : nullptr;
    // A loading screen that is absent, or was never raised (the first scene of the process), is
    // not waited for: it would never report a change.
    const bool raised = loading && loading->object().activeInHierarchy();
    co_await engine::EndOfFrame{};
    // `loading` is tested again on every turn because the loading screen may be destroyed while
    // this routine is suspended.
    while (raised && loading && loading->state() != Tavik::LoadingState::Opened)
        co_await engine::EndOfFrame{};
    FlowInit_Start();
    co_await engine::EndOfFrame{};
    if (raised && loading && navigation) {
        // Hands over half the time spent so far, in seconds: after a start of 3 seconds the
        // loading panel gets 1.5.
        if (auto* gameLoading = dynamic_cast<PanelGameLoading*>(loading.TryGet()))
            gameLoading->SetProcessTime(static_cast<float>((engine::Time::unscaledTime() - startedAt) * 0.5));
        navigation->OpenLoadingPanel(Tavik::LoadingState::Closing);
        co_await engine::EndOfFrame{};
        while (loading && loading->state() != Tavik::LoadingState::Closed)
            co_await engine::EndOfFrame{};
        navigation->ToggleLoadingPanel(false);
    }
    Game::waitSceneLoaging = false;
}

// Connects the screen's listeners and then starts the game. `env` has to be set by now, as it is
// used without a test, while the buttons may be missing.
void PanelGame::FlowInit_Start() {
    env->onCombo().Add({this, &PanelGame::OnCombo});
    env->onChest().Add({this, &PanelGame::OnChest});
    if (btnPause)
        btnPause->onClick.Add({this, &PanelGame::OnClick_Pause});
    if (btnSwitch)
        btnSwitch->onClick.Add({this, &PanelGame::OnClick_Switch});
    for (VWidgetUseItem* button : {btnUseItemBomb.TryGet(), btnUseItemMissile.TryGet()}) {
        if (!button)
            continue;
        // The button asks this each time it needs to know, so it follows the state of the run and
        // not the state at start-up.
        button->Init([this](ProductItemType) { return isReady && canUseItem && CanInteraction(false); });
        button->onUse().Add({this, &PanelGame::OnClick_ItemUse});
        button->onCancel().Add({this, &PanelGame::OnClick_ItemCancel});
    }
    // An empty marker still gets an entry, at the origin, so positions and markers keep the same
    // indices.
    starPositions.clear();
    for (const auto& marker : widStarPivot)
        starPositions.push_back(marker ? marker->localPosition() : glm::vec3(0));
    InitGame();
}

// Holds the one list of gestures and their handlers. InitGame adds through it and Unsubscribe
// removes through it, so a gesture put here is both connected and disconnected. A double tap is
// handled as a simple tap.
template <class F>
void PanelGame::EachGesture(engine::Input& input, F use) {
    use(input.tap, &PanelGame::OnGesture_SimpleTap);
    use(input.doubleTap, &PanelGame::OnGesture_SimpleTap);
    use(input.touchStart, &PanelGame::OnGesture_TouchStart);
    use(input.touchHeld, &PanelGame::OnGesture_TouchDown);
    use(input.touchUp, &PanelGame::OnGesture_TouchUp);
}

// Connects input, reads the tutorial flags and opens the first level. The model has to exist
// before OpenGameStart, whose PrepareLevel uses it without a test. ResetEnv runs while no level is
// set yet and therefore skips the mission, move and star displays.
void PanelGame::InitGame() {
    if (engine::Input::Exists()) {
        EachGesture(engine::Input::Get(), [this](auto& relay, auto handler) { relay.Add({this, handler}); });
        subscribed = true;
    }
    GameData& data = GameData::instance();
    data.ResetInterstitial(1);
    needCheckTutorialFirstShoot = !data.IsSetTutorialFlag(TutorialFlag(AnalyticHelper::TutorialTypes::first_shoot));
    needCheckTutorialFirstMerge = !data.IsSetTutorialFlag(TutorialFlag(AnalyticHelper::TutorialTypes::first_merge));
    needCheckTutorialFirstClearLevel =
        !data.IsSetTutorialFlag(TutorialFlag(AnalyticHelper::TutorialTypes::first_clear_level));
    Tavik::ShakeDetector::AddShakeListener({this, &PanelGame::OnShaking});
    model = std::make_unique<GameModel>(*env);
    ResetEnv(true);
    // After the last level of the table the last one is played again.
    OpenGameStart(std::min(data.GetNextLevel(), std::max(1, data.levelTotal())));
}

// Gestures are removed only if they were added and the input still exists; dropping the flag makes
// a second call skip them. The shake listener is removed in either case.
void PanelGame::Unsubscribe() {
    if (subscribed && engine::Input::Exists())
        EachGesture(engine::Input::Get(), [this](auto& relay, auto handler) { relay.Remove({this, handler}); });
    subscribed = false;
    Tavik::ShakeDetector::RemoveShakeListener({this, &PanelGame::OnShaking});
}

// Puts the state of a run back to its start but leaves the pieces on the board, so callers that
// want an empty board also call RemoveUnits. It turns `isReady` and `canUseItem` off, which stops
// the frame and physics steps until MakeLevel or ContinueGame turns them on again. `isClear` and
// the stage flags are not touched here.
void PanelGame::ResetEnv(bool resetCombo) {
    canUseItem = isDead = willDead = isFirstShooted = isShooted = isReady = isHittedAfterShoot = false;
    remain = elapsed = idleElapsed = 0;
    shootDelay = shootDelayCancel = 0;
    lastStar = -1;
    shotElapsed = 0;
    if (model)
        model->CancelItem();
    itemFlying = false;
    if (lblMoves)
        lblMoves->text.clear();
    if (WidgetShootGuide* guide = env ? env->shootGuide() : nullptr)
        guide->ToggleGuide(ShootGuideType::None);
    ResetTutorialHand(std::max(tutorialTime, tutorialDelay));
    dragStarted = touchCanceled = false;
    if (env) {
        env->ClearVfx();
        env->ToggleArea(true);
    }
    if (lblCountdown)
        lblCountdown->text.clear();
    if (env) {
        env->ResetWheel();
        env->ResetForceEffectors();
        // NextLevel passes false, so a combo outlives its reset.
        if (resetCombo)
            env->ResetCombo();
    }
    isFreezed = false;
    // False on the first call from InitGame, when the model has no level to show yet.
    if (model && model->level()) {
        UpdateMission();
        UpdateMove();
        UpdateStar();
    }
}

// --- Level flow ---------------------------------------------------------------------------------------

void PanelGame::OpenGameStart(int level, std::function<void()> onClose) {
    // The level is set before the panel is pushed, because the panel is given its shot limit and
    // mission below. The board is built only when the panel closes.
    PrepareLevel(level);
    if (!onClose)
        onClose = [this, level] { MakeLevel(level); };
    // Shared by both ways out: it runs when the panel closes or, if none could be pushed, at once,
    // so the level starts either way. `onClose` is captured by value because this call has
    // returned by the time the panel closes.
    auto afterClose = [this, onClose] {
        onClose();
        // Below level 2 the tutorial can be passed only if its shown flag is set; from level 2 on
        // it always can.
        canPassTutorial =
            model->levelId() < 2
                ? GameData::instance().IsSetTutorialFlag(TutorialFlag(AnalyticHelper::TutorialTypes::tutorial_show))
                : true;
        tutorialStep = 0;
        ShowTutorialStep();
        CheckPanelQueue();
    };
    UINavigationController* navigation = navigationController();
    Tavik::UIPanelController* panel = navigation ? navigation->PushPanel(PanelType::STAGE_START) : nullptr;
    if (!panel) {
        afterClose();
        return;
    }
    panel->onClose.Add(engine::Callback<bool>(this, [afterClose](bool) { afterClose(); }), true);
    if (auto* start = dynamic_cast<PanelStageStart*>(panel))
        start->Init(model->GetShootLimit(), model->GetMission());
}

void PanelGame::PrepareLevel(int levelId) {
    // A replay of the same level keeps the one already in the model; MakeLevel takes it back to
    // stage 1.
    if (levelId != model->levelId())
        model->SetLevel(levelId);
    GameData::instance().SetLastPlayedLevel(levelId);
    UpdateMission();
    UpdateMove();
    UpdateStar();
}

// Builds the level that PrepareLevel has put in the model; the number passed in is not used. It
// clears the marks of the last win, so that OnGameClear can run again, and reports the start after
// the first stage is built.
void PanelGame::MakeLevel(int levelId) {
    (void)levelId;
    isClear = false;
    levelCleared = false;
    isReady = waitGameReady = canUseItem = true;
    MakeStage(1);
    AnalyticHelper::ReportGameStart(Game::mode, GameData::instance().GetCurrPlayingLevel());
}

// Makes a stage current and builds it. From the second stage on, the old pieces are stored before
// SetStage moves the model on. Clearing `stageChangeRunning` lets the new stage start a change of
// its own when it is met.
void PanelGame::MakeStage(int stageId) {
    waitGameReady = true;
    if (stageId > 1)
        model->StoreOldUnits();
    model->SetStage(stageId);
    stageChangeRunning = false;
    BuildStage();
}

bool PanelGame::CheckClearStage() {
    return model->IsClearStage();
}

// Says only that the shots are used up. The run itself ends in Frame, once `willDead` is set and
// nothing is left in progress.
bool PanelGame::CheckDead() {
    return !model->HasShootCount();
}

void PanelGame::RemoveUnits() {
    model->ClearUnits();
}

void PanelGame::CheckNextStage() {
    if (stageChangeRunning || !model->IsClearStage())
        return;
    NextStage();
}

// Starts the change of stage without asking whether the missions are met; CheckNextStage is the
// way in that asks. `stageChangeRunning` makes further calls do nothing until MakeStage clears it,
// and `waitStageReady` holds the frame and physics steps while the board is taken away.
void PanelGame::NextStage() {
    if (stageChangeRunning)
        return;
    stageChangeRunning = true;
    isClearStage = false;
    waitStageReady = true;
    CancelSelectedItem();
    StartRoutine(FlowNextStage_RemoveUnitsAsync());
}

// Puts away an item that is selected but not yet used, so that it is not left selected over a
// board that is going. One already in flight is left to finish.
void PanelGame::CancelSelectedItem() {
    if (!model || !model->isItemMode || itemFlying)
        return;
    // Copied first, so that the search for the button below does not depend on what CancelItem
    // leaves in the model.
    const ProductItemType type = model->itemType;
    CancelItem(type);
    for (VWidgetUseItem* button : {btnUseItemBomb.TryGet(), btnUseItemMissile.TryGet()})
        if (button && button->type == type && button->isSelected())
            button->OnUsed();
}

// Empties the board in two sweeps. Pieces already marked for removal and all joints go at once;
// the rest go one by one, 0.05 seconds apart. After a further 0.4 seconds the next stage or the
// clear effect follows, so 20 remaining pieces take about 1.4 seconds in all.
engine::Routine PanelGame::FlowNextStage_RemoveUnitsAsync() {
    GameModel& m = *model;
    // Leaves out the pieces marked for removal, which are released on their own below; kept here,
    // they would be released a second time in the slower sweep.
    GameModel::Units kept;
    for (const auto& u : m.units)
        if (u && std::find(m.removableUnits.begin(), m.removableUnits.end(), u) == m.removableUnits.end())
            kept.push_back(u);
    m.units = kept;
    m.cachedJointDistances.clear();
    for (auto& [pair, joint] : m.cachedJoints)
        if (joint)
            joint->Release(true);
    m.cachedJoints.clear();
    pairIds.clear();
    for (const auto& u : m.removableUnits)
        if (u)
            u->Release({});
    m.removableUnits.clear();
    m.removableConnectedUnits.clear();
    for (const auto& joint : m.removableUnitJoints)
        if (joint)
            joint->Release(true);
    m.removableUnitJoints.clear();
    // A shot still on its way when the stage was met leaves with the board; the wheel takes the
    // next piece. Kept as the current piece, it would come back released, without its listeners.
    if (m.currUnit && std::find(m.units.begin(), m.units.end(), m.currUnit) != m.units.end())
        m.currUnit = nullptr;
    if (!m.units.empty()) {
        // Works on a copy, because the model's list may change while the routine waits between two
        // pieces. For the same reason each piece is tested after the wait and not before it.
        const GameModel::Units leaving = m.units;
        for (const auto& u : leaving) {
            co_await engine::Seconds(0.05);
            if (!u)
                continue;
            KillUnit(*u);
            u->Release({});
        }
        model->units.clear();
    }
    co_await engine::Seconds(0.4);
    FlowNextStage_NextOrClear();
}

// The last stage leads to OnGameClear by way of the clear effect, which is given it as its
// callback.
void PanelGame::FlowNextStage_NextOrClear() {
    if (model->HasNextStage())
        MakeStage(model->stageId() + 1);
    else
        env->SpawnClearEffect({this, &PanelGame::OnGameClear});
}

// Records the win: reports, tutorial flag, cleared level, stars and best score, then queues the
// stage-clear panel. `levelCleared` lets this happen once a level, however often it is called;
// MakeLevel resets it.
void PanelGame::OnGameClear() {
    if (levelCleared)
        return;
    levelCleared = true;
    GameData& data = GameData::instance();
    AnalyticHelper::ReportGameClear(Game::mode, data.GetCurrPlayingLevel());
    if (needCheckTutorialFirstClearLevel) {
        needCheckTutorialFirstClearLevel = false;
        data.SetTutorialFlag(TutorialFlag(AnalyticHelper::TutorialTypes::first_clear_level));
        AnalyticHelper::ReportTutorialAction(AnalyticHelper::TutorialTypes::first_clear_level, false);
    }
    for (const auto& u : model->units)
        if (u)
            u->ResetAllVelocity(true);
    isClear = true;
    data.SetLastClearedLevel(model->levelId(), false);
    // The stars are worked out from the running score, so this comes before the in-game data is
    // flushed.
    data.IncrStar(model->GetEarnedStar(data.GetScore()));
    data.UpdateBestScore();
    data.FlushInGameData(true);
    UpdateGuide();
    // When NextLevel has already set this flag it has queued a stage-clear panel itself, so a
    // second one is not added.
    if (waitNextLevel)
        return;
    waitNextLevel = true;
    QueueStageClear(false);
}

// Queues the stage-clear panel; with `thenNextLevel`, closing it goes on to the next level. If no
// panel is open the blocker goes up at once, covering the time until the queue reaches this entry.
// The opener runs later, so it looks the navigation controller up again and gives up if there is
// none.
void PanelGame::QueueStageClear(bool thenNextLevel) {
    UINavigationController* navigation = navigationController();
    if (navigation && !navigation->hasOpenedPanel())
        navigation->ToggleBlockerPanel(true);
    AddPanelQueue([this, thenNextLevel]() -> Tavik::UIPanelController* {
        UINavigationController* nav = navigationController();
        if (!nav)
            return nullptr;
        nav->ToggleBlockerPanel(true);
        Tavik::UIPanelController* panel = nav->PushPanel(PanelType::STAGE_CLEAR);
        if (panel && thenNextLevel)
            panel->onClose.Add(engine::Callback<bool>(this, [this](bool) { FlowGameClear_End(); }), true);
        if (auto* clear = dynamic_cast<PanelStageClear*>(panel))
            clear->Init(*model);
        return panel;
    });
}

namespace {

/// Opens the game-over panel.
PanelGame::PanelOpener GameOverOpener(PanelGame& screen) {
    // Holds the screen by reference, so the opener has to run while the screen still exists.
    return [&screen]() -> Tavik::UIPanelController* {
        UINavigationController* nav = screen.navigationController();
        return nav ? nav->PushPanel(PanelType::GAME_OVER) : nullptr;
    };
}

}  // namespace

// Ends the run and offers a continue as long as revives are left: with `reviveMax` 1, a count of 0
// opens the continue panel and a count of 1 goes straight to game over. Pausing is turned off
// here; ContinueGame, RetryGame and ReloadGame turn it on again.
void PanelGame::OnGameOver() {
    GameData& data = GameData::instance();
    AnalyticHelper::ReportGameFail(Game::mode, data.GetCurrPlayingLevel());
    G::usePausePanel = false;
    Game::isStarted = false;
    data.ClearGameData();
    data.UpdateBestScore();
    if (data.GetReviveCount() < GameSettings::instance().reviveMax) {
        AddPanelQueue([this]() -> Tavik::UIPanelController* {
            UINavigationController* nav = navigationController();
            Tavik::UIPanelController* panel = nav ? nav->PushPanel(PanelType::GAME_CONTINUE) : nullptr;
            if (panel)
                panel->onClose.Add({this, &PanelGame::OnClose_PanelGameContinue}, true);
            return panel;
        });
    } else {
        AddPanelQueue(GameOverOpener(*this));
    }
}

// Accepting resumes the same board with 5 moves. Refusing flushes the in-game data and only then
// queues the game-over panel.
void PanelGame::OnClose_PanelGameContinue(bool revive) {
    if (revive) {
        ContinueGame(5);
        return;
    }
    GameData::instance().FlushInGameData(true);
    AddPanelQueue(GameOverOpener(*this));
}

// Resumes a lost run with its pieces left in place. ResetEnv clears `isDead` and `willDead`,
// without which Frame would stop early or end the run again.
void PanelGame::ContinueGame(int incrMove) {
    G::usePausePanel = true;
    Game::isStarted = true;
    ResetEnv(true);
    isClear = isClearStage = waitStageReady = false;
    // Has to follow ResetEnv, which turns `isReady` and `canUseItem` off.
    isReady = waitGameReady = canUseItem = true;
    // The count is changed before the next piece is made and the moves are shown, so that both
    // follow the new value.
    model->DecrShootCount(incrMove);
    MakeNextUnit();
    UpdateMove();
}

// --- Replay paths ---------------------------------------------------------------------------------------

void PanelGame::RestartGame() {
    GameData::instance().ResetInGameData();
    ResetEnv(true);
    // The pieces leave the board before the pool is emptied; the other replay paths keep the same
    // order.
    RemoveUnits();
    TemplatePool::instance().Clear();
    OpenGameStart(model->levelId());
}

void PanelGame::RetryGame(bool keepNextVUnit) {
    (void)keepNextVUnit;
    // OnGameOver turned both of these off, and a retry can follow it.
    G::usePausePanel = true;
    Game::isStarted = true;
    ResetEnv(true);
    RemoveUnits();
    TemplatePool::instance().Clear();
    const int level = model->levelId();
    OpenGameStart(level, [this, level] { MakeLevel(level); });
}

void PanelGame::ReloadGame(bool keepDeadCount) {
    G::usePausePanel = true;
    Game::isStarted = true;
    // These three are read before ResetEnv, which sets them back. They are restored only if a loss
    // was already pending and the caller asked to keep it, so reloading does not cancel the
    // countdown.
    const bool keep = keepDeadCount && willDead;
    const float keptRemain = remain;
    const bool keptFirstShot = isFirstShooted;
    ResetEnv(true);
    if (keep) {
        willDead = true;
        remain = keptRemain;
        isFirstShooted = keptFirstShot;
    }
    RemoveUnits();
    TemplatePool::instance().Clear();
    RestoreGameStatus(false);
}

// Takes the saved state out of the game data and logs it, then opens the next level from its first
// stage through the usual stage-start panel.
void PanelGame::RestoreGameStatus(bool passAppResume) {
    (void)passAppResume;
    GameData& data = GameData::instance();
    const std::string saved = data.GetGameData();
    data.ClearGameData();
    engine::Log::Info("RestoreGameStatus:: {}", saved);
    OpenGameStart(data.GetNextLevel());
    engine::Log::Info("RestoreGameStatus:: {}", saved);
}

// Skips to the next level from a running one. ResetEnv turns `isReady` off, so from here Frame
// does nothing but serve the panel queue, and `waitNextLevel` keeps a second call from queueing
// another panel.
void PanelGame::NextLevel() {
    if (waitNextLevel)
        return;
    waitNextLevel = true;
    ResetEnv(false);
    if (model->currUnit)
        model->currUnit->ForceRelease();
    model->currUnit = nullptr;
    FlowGameClear();
}

void PanelGame::FlowGameClear() {
    QueueStageClear(true);
}

void PanelGame::FlowGameClear_End() {
    const int level = model->levelId() + 1;
    OpenGameStart(level, [this, level] {
        // The flag and the blocker are released only after the new level is built, so until then
        // further calls to NextLevel are ignored and the physics step stays idle.
        MakeLevel(level);
        waitNextLevel = false;
        if (UINavigationController* navigation = navigationController())
            navigation->ToggleBlockerPanel(false);
    });
}

// --- Frame and physics steps --------------------------------------------------------------------------

void PanelGame::Frame() {
    if (!isReady) {
        // Keeps the queue going, every tenth frame, while the screen is not ready; otherwise the
        // stage-clear panel queued by NextLevel would not be opened from here. The count goes up
        // only when the tests before it hold.
        if (waitNextLevel && !panelQueue.empty() && ++tick >= 10) {
            tick = 0;
            CheckPanelQueue();
        }
        return;
    }
    if (waitStageReady)
        return;
    // Sits out one frame after a stage is built, so its time does not count as elapsed.
    // PhysicsStep waits for the same flag.
    if (waitGameReady) {
        waitGameReady = false;
        return;
    }
    const float dt = engine::Time::deltaTime();
    elapsed += dt;
    idleElapsed += dt;
    if (isDead || isClear || isClearStage)
        return;
    // A shot is over once its piece has hit something.
    if (isShooted && isHittedAfterShoot)
        isShooted = false;
    // The force is applied either here or in PhysicsStep, depending on the environment's setting,
    // and not in both.
    if (!env->isPhysicsStepEffector())
        env->ApplyEffectorForce(model->units, false);
    CheckShotTimeout();
    UpdateGuide();
    UpdateRemovableUnitJoints();
    if (++tick >= 10) {
        tick = 0;
        CheckPanelQueue();
    }
    // Tested before the loss below, so missions met with the last shot win the stage: the pending
    // loss is dropped. Once `isClearStage` is set, the test further up ends later frames early
    // until NextStage clears it.
    if (CheckClearStage()) {
        willDead = false;
        isClearStage = true;
        UpdateGuide();
        // Missions met with nothing on its way to the icon: no arrival will start the change.
        if (flights == 0)
            CheckNextStage();
        return;
    }
    // A pending loss becomes final only when nothing is left that could still change the result:
    // no effects, no flights, no side effects and no pieces waiting to be removed. `isDead` then
    // keeps later frames from ending the run again.
    if (willDead && CanInteraction(true) && env->GetVfxCount() == 0 && flights == 0 && sideEffects == 0 &&
        model->removableUnits.empty()) {
        isDead = true;
        UpdateGuide();
        OnGameOver();
    }
}

// Moves the board's forces and joints on. `isClearStage` is not among the tests, so after a stage
// is met the pieces go on moving until NextStage sets `waitStageReady`.
void PanelGame::PhysicsStep() {
    if (!isReady || waitNextLevel || waitStageReady || waitGameReady || isDead || isClear)
        return;
    if (env->isPhysicsStepEffector())
        env->ApplyEffectorForce(model->units, false);
    env->ApplyForceLimit(model->units);
    // Joints are updated on every `jointUpdateStep`-th step that gets this far: with 3, on every
    // third.
    if (++tickJoint >= jointUpdateStep) {
        tickJoint = 0;
        UpdateJoints();
    }
}

// --- Shown and hidden -----------------------------------------------------------------------------------

namespace {

/// Freezes or thaws the board's pieces, the last placed first; the piece on the wheel is left as it is.
void FreezeBoard(GameModel* model, bool freeze) {
    // The panel may be shown or hidden before InitGame has made the model.
    if (!model)
        return;
    for (auto it = model->units.rbegin(); it != model->units.rend(); ++it) {
        if (!*it || *it == model->currUnit)
            continue;
        if (freeze)
            (*it)->Freeze();
        else
            (*it)->Unfreeze();
    }
}

}  // namespace

// Sets the flag and freezes the pieces, and AfterShow undoes both. ResetEnv clears the flag alone.
void PanelGame::BeforeHide(bool visible) {
    PanelBase::BeforeHide(visible);
    isFreezed = true;
    FreezeBoard(model.get(), true);
}

void PanelGame::AfterShow(bool visible) {
    PanelBase::AfterShow(visible);
    isFreezed = false;
    FreezeBoard(model.get(), false);
}

// --- Debug ---------------------------------------------------------------------------------------------

bool PanelGame::IsFrontPanel() {
    UINavigationController* navigation = navigationController();
    Tavik::UIPanelController* top = navigation ? navigation->topPanel() : nullptr;
    // Compares the exact type, so a panel of a class derived from PanelGame on top does not count
    // as the game itself.
    return top && typeid(*top) == typeid(PanelGame);
}

// Builds the debug text of the screen's state, one value a line; it is empty until InitGame has
// made the model.
std::string PanelGame::GetPanelDescription() {
    if (!model)
        return {};
    VUnit* curr = model->currUnit.TryGet();
    std::string text;
    auto line = [&text](const std::string& label, const std::string& value) { text += label + value + "\n"; };
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    line("isReady:", flag(isReady));
    line("topPanel=game:", OX(IsFrontPanel()));
    line("CanInteraction():", flag(CanInteraction(false)));
    line("waitGameReady:", flag(waitGameReady));
    line("waitStageReady:", flag(waitStageReady));
    line("isClearStage:", flag(isClearStage));
    line("waitNextLevel:", flag(waitNextLevel));
    line("isDead:", flag(isDead));
    line("willDead:", flag(willDead));
    line("remain:", engine::Format("{0:0.00}", remain));
    line("isClear:", flag(isClear));
    line("currUnit:", curr ? curr->ToString() : "NULL");
    // Also shows O when there is no current piece.
    line("currUnit.isWaitHitOther:", OX(!curr || curr->isWaitHitOther()));
    line("waitRemoveConnectUnits:", flag(waitRemoveConnectUnits));
    line("elapsed:", engine::Format("{0:0.00}", elapsed));
    line("idleElapsed:", engine::Format("{0:0.00}", idleElapsed));
    // Worked out here from its two conditions: the player may act, and no shot is under way.
    line("CanShoot():", OX(CanInteraction(false) && !isShooted));
    line("touchCanceled:", flag(touchCanceled));
    line("isShooted:", flag(isShooted));
    line("shootDelay:", std::to_string(shootDelay));
    line("shootDelayCancel:", std::to_string(shootDelayCancel));
    line("isHittedAfterShoot:", flag(isHittedAfterShoot));
    return text;
}

// Sends much the same state as GetPanelDescription as one line with " / " between the values, and
// adds the saved game data at the end. Without a debug control the text is dropped.
void PanelGame::OnClick_Report() {
    Tavik::VibrationControl::Vibrate(Tavik::VibrationStyle::HEAVY);
    std::string text;
    auto item = [&text](const std::string& label, const std::string& value) { text += label + value + " / "; };
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    const bool front = IsFrontPanel();
    item("isReady:", flag(isReady));
    item("topPanel=game:", OX(front));
    item("waitGameReady:", flag(waitGameReady));
    item("waitStageReady:", flag(waitStageReady));
    item("waitNextLevel:", flag(waitNextLevel));
    item("isDead:", flag(isDead));
    item("willDead:", flag(willDead));
    item("remain:", engine::Format("{0:0.00}", remain));
    item("elapsed:", engine::Format("{0:0.00}", elapsed));
    item("idleElapsed:", engine::Format("{0:0.00}", idleElapsed));
    item("CanInteraction():", flag(CanInteraction(false)));
    item("CanShoot():", OX(CanInteraction(false) && !isShooted));
    item("touchCanceled:", flag(touchCanceled));
    item("isShooted:", flag(isShooted));
    item("shootDelay:", std::to_string(shootDelay));
    item("shootDelayCancel:", std::to_string(shootDelayCancel));
    item("isHittedAfterShoot:", flag(isHittedAfterShoot));
    item("top is game:", OX(front));
    item("gameData:", GameData::instance().GetGameData());
    if (Tavik::DebugControl* debug = Tavik::DebugControl::instance())
        debug->Report(text, true);
}

// --- Social and daily visit checks (not used by the game) ---------------------------------------------

void PanelGame::CheckSocial(bool blockUI, bool delay, bool useLoginPanel) {
    (void)blockUI, (void)delay, (void)useLoginPanel;
    isInitializedSocial = true;
}

// Handles from an earlier check are cleared first, even if the method then leaves early, so that
// they do not add up or call a screen that is going away.
void PanelGame::DoCheckSocial() {
    Tavik::SocialControl& social = Tavik::SocialControl::instance();
    social.ClearLoginHandle();
    if (willDispose() || !navigationController())
        return;
    social.RegistLoginHandle({this, &PanelGame::OnSocial_LoginBefore}, {this, &PanelGame::OnSocial_LoginFinished});
    social.Check({this, &PanelGame::OnSocial_Completed});
}

// The answer may come when the screen is already closing or has lost its navigation, so each of
// the three social callbacks tests for that before it touches a panel.
void PanelGame::OnSocial_LoginBefore() {
    if (willDispose() || !navigationController() || !socialConnectWithPanelSocial)
        return;
    PanelType::PushIfShipped(*navigationController(), PanelType::SOCIAL_LOGIN);
}

void PanelGame::OnSocial_LoginFinished(bool success) {
    (void)success;
    if (willDispose() || !navigationController() || !socialConnectWithPanelSocial)
        return;
    navigationController()->PopPanel();
}

void PanelGame::OnSocial_Completed(bool success) {
    (void)success;
    // Set before the early return, so the check counts as done whatever its result and even if the
    // screen is closing.
    isInitializedSocial = true;
    if (willDispose() || !navigationController() || !socialConnectWithUIBlocker)
        return;
    navigationController()->ToggleBlockerPanel(false);
}

// Queues the daily attendance panel, at most for the first visit of a day and not before the first
// level has been cleared. It stores neither the day nor the date itself; both are handed to the
// panel.
void PanelGame::CheckVisit() {
    if (needCheckTutorialFirstClearLevel)
        return;
    const std::string today = Tavik::TimeUtil::GetYYYYMMDD();
    if (Tavik::EncryptedPrefStore::GetString("_VISIT", "") == today)
        return;
    // A negative stored value counts as 0, so the first visit is day 1 and a stored 3 gives day 4.
    // Past `ATTEND_DAYS` the count starts again at 1.
    int day = std::max(0, Tavik::Achievement::AchieveControl::instance().Get("visit_daily", {}, {})) + 1;
    if (day > Constants::ATTEND_DAYS)
        day = 1;
    // Day and date are captured by value: the opener runs later, and the panel has to get the date
    // that was checked even if midnight has passed.
    AddPanelQueue([this, day, today]() -> Tavik::UIPanelController* {
        UINavigationController* nav = navigationController();
        Tavik::UIPanelController* panel = nav ? PanelType::PushIfShipped(*nav, PanelType::ATTEND) : nullptr;
        if (auto* attend = dynamic_cast<PanelAttend*>(panel))
            attend->Init(day, today);
        return panel;
    });
}
