#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/Curve.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/DObstacleBehavior.h"
#include "game/data/DUnit.h"
#include "game/data/ProductInfo.h"
#include "game/data/UnitTypes.h"
#include "game/field/FieldTypes.h"
#include "game/field/GameModel.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine {
class Input;
class Object;
struct Gesture;
}  // namespace engine
namespace engine::widgets {
class Button;
class Label;
class SpriteWidget;
}  // namespace engine::widgets

class GameEnvironment;
class UnitBallJoint;
class VObstacle;
class VUnit;
class VWidgetUseItem;
class WidgetMission;

/// The in-game screen and the game controller of the game scene: the scene's static root panel. It
/// owns the rules model of the run, drives the play field, and runs a level from the stage start
/// panel through its stages to the clear or the failure: the level flow, the frame and physics
/// steps, the panel queue, the HUD and the tutorial hints, aiming and shooting with the next-piece
/// queue, the two items, and the board rules for hits, merges, joints, kills, the building and
/// change of stages and the boss's actions.
///
/// Everything runs on the main thread: touches, contacts (during the physics step), panel
/// callbacks, routines and tweens. The flags below decide which of them may act: the input gate
/// (`CanInteraction`) is open only while a level is running, nothing else covers the screen, a
/// piece waits on the wheel and no removal is pending.
///
/// Work that waits (the settle test of a merge, the neighbour hits of a removal, the flight of an
/// item or of a mission piece) belongs to the stage in which it started: once the stage has
/// changed, or its piece has gone back to the pool, it does nothing. Game over waits for all of it.
class PanelGame : public PanelBase {
public:
    /// An opener of the panel queue: pushes its panel and returns it (null when none could open).
    using PanelOpener = std::function<Tavik::UIPanelController*()>;

    // Authored with the scene ------------------------------------------------------------------------

    /// The debug report button; no code binds it.
    engine::Ref<engine::widgets::Button> TEST_btnReport;
    engine::Ref<engine::widgets::Button> btnPause;
    /// Where the aiming wheel sits on the screen; handed to the play field at start.
    engine::Ref<engine::Object> pivotWheel;
    engine::Ref<GameEnvironment> env;
    /// Physics steps between two joint passes.
    int jointUpdateStep = 2;
    engine::Ref<engine::Object> widMoves;
    engine::Ref<engine::widgets::Label> lblMoves;
    engine::Ref<WidgetMission> widMission;
    engine::Ref<engine::Object> widStars;
    /// The three star markers along the score bar.
    std::vector<engine::Ref<engine::Object>> widStarPivot;
    std::vector<engine::Ref<engine::Object>> widStarOn;
    std::vector<engine::Ref<engine::Object>> widStarOff;
    engine::Ref<engine::widgets::Button> btnSwitch;
    /// Shows "icon_gorpy1" to "icon_gorpy7" of its atlas for the next ball.
    engine::Ref<engine::widgets::SpriteWidget> sprNextUnit;
    engine::Ref<VWidgetUseItem> btnUseItemBomb;
    engine::Ref<VWidgetUseItem> btnUseItemMissile;
    engine::Ref<engine::Object> widTutorialHand;
    float tutorialTime = 5.0f;
    float tutorialTimeIncr = 1.7f;
    std::vector<engine::Ref<engine::Object>> hideOnTutotial;
    engine::Ref<engine::Object> widTutorialStep1;
    engine::Ref<engine::Object> widTutorialStep2;
    engine::Ref<engine::widgets::Label> lblCountdown;
    float deadCountTime = 5.0f;
    float tweenShootBombDuration = 0.4f;
    /// Empty: a quadratic in-out ease.
    engine::Curve tweenShootBombEase;
    float tweenShootMissileDuration = 0.7f;
    engine::Curve tweenShootMissileEase;
    /// Seconds a shot may fly without touching anything before it counts as a contact with nothing.
    float shotTimeout = 3;

    // State of the run --------------------------------------------------------------------------------

    std::unique_ptr<GameModel> model;
    int tick = 0;
    float elapsed = 0;
    float idleElapsed = 0;
    bool isReady = false;
    bool waitGameReady = false;
    bool waitStageReady = false;
    bool canUseItem = false;
    bool isDead = false;
    bool willDead = false;
    float remain = 0;
    bool isClear = false;
    bool isClearStage = false;
    bool waitNextLevel = false;
    bool isFirstShooted = false;
    bool isShooted = false;
    int shootDelay = 0;
    int shootDelayCancel = 0;
    bool isHittedAfterShoot = false;
    int lastStar = -1;
    std::vector<glm::vec3> starPositions;
    float tutorialDelay = 0;
    bool needCheckTutorialFirstShoot = false;
    bool needCheckTutorialFirstMerge = false;
    bool needCheckTutorialFirstClearLevel = false;
    bool isFreezed = false;
    glm::vec3 v0{0}, v1{0}, mv{0};
    glm::vec2 dv{0};
    int tickJoint = 0;
    bool isInitializedSocial = false;
    bool socialConnectWithUIBlocker = false;
    bool socialConnectWithPanelSocial = false;
    std::vector<bool> checkedPairs;  // by pair id: seen in this joint pass
    std::set<VUnit*> cachedRemovableUnits;
    std::vector<engine::Ref<VUnit>> targetUnits;
    bool waitRemoveConnectUnits = false;
    bool dragStarted = false;
    bool touchCanceled = false;
    float tutorialElapsed = 0;
    bool tutorialVisible = false;
    bool canPassTutorial = false;
    int tutorialStep = 0;
    std::vector<PanelOpener> panelQueue;
    engine::Callback<> onFinishedPanelQueue;
    glm::vec3 missionIconPos{0};

    void Describe(engine::Fields& fields) override;

    // Start and reset ---------------------------------------------------------------------------------

    /// Waits for the loading screen to be up, sets the game up, closes the loading screen.
    engine::Routine DoCheckStart();
    void FlowInit_Start();
    void InitGame();
    void ResetEnv(bool resetCombo);

    // Level flow --------------------------------------------------------------------------------------

    /// Prepares the level and pushes "stage_start"; `onClose` (by default `MakeLevel`) runs when it
    /// closes, then the tutorial set-up and a queue check.
    void OpenGameStart(int level, std::function<void()> onClose = {});
    void PrepareLevel(int levelId);
    void MakeLevel(int levelId);
    void MakeStage(int stageId);
    bool CheckClearStage();
    /// Starts the change to the next stage (or the clear) when the stage's missions are met; one
    /// change runs for a stage.
    void CheckNextStage();
    void NextStage();
    engine::Routine FlowNextStage_RemoveUnitsAsync();
    void FlowNextStage_NextOrClear();
    /// Runs once for a level.
    void OnGameClear();
    void OnGameOver();
    void OnClose_PanelGameContinue(bool revive);
    void ContinueGame(int incrMove);
    bool CheckDead();
    bool CheckClearLevel() { return true; }
    void RemoveUnits();

    // Replay paths that the game does not use --------------------------------------------------------

    void RestartGame();
    void RetryGame(bool keepNextVUnit);
    void ReloadGame(bool keepDeadCount);
    void RestoreGameStatus(bool passAppResume);
    void NextLevel();
    void FlowGameClear();
    void FlowGameClear_End();

    // Panel queue, pause, HUD and tutorial -----------------------------------------------------------

    /// Queues an opener and checks the queue. Queued panels open one at a time, each when no other
    /// panel is open.
    void AddPanelQueue(PanelOpener opener);
    void CheckPanelQueue();
    /// The pause button's gate: play is running, no shot is in flight, and nothing covers the screen.
    bool CanOpenPanel();
    void OnClick_Pause();
    /// Opens the pause panel (the back key during play comes here too); refused while a shot flies.
    void OnAppPause();
    void OnAppResume() {}
    void OnClose_PanelPause(bool restart);
    void UpdateMove();
    void UpdateMission();
    void UpdateMissionProgress();
    void UpdateStar();
    void ShowTutorialStep();
    void HideTutorialStep();
    void ResetTutorialHand(float time);
    void UpdateTutorialHand(float deltaTime);
    void ClearTutorialHand();

    // Aiming, shooting and the next piece -------------------------------------------------------------

    /// The input gate; `passRemainBall` ignores whether shots are left.
    bool CanInteraction(bool passRemainBall);
    bool CanShoot();
    void OnGesture_TouchStart(const engine::Gesture& gesture);
    void OnGesture_TouchDown(const engine::Gesture& gesture);
    void OnGesture_TouchUp(const engine::Gesture& gesture);
    void OnGesture_SimpleTap(const engine::Gesture& gesture) { (void)gesture; }
    void Shoot();
    void ShootUnit();
    void MakeNextUnit();
    VUnit* SpawnNextUnit(engine::Object* parent, bool useSequence);
    UnitData GetNextUnit(bool useSequence, bool onlyBall);
    UnitData AddNextUnit(const UnitData& data, bool clearOthers);
    void RemoveNextUnit(UnitType type, int shape);
    /// Always none.
    VUnit* SpawnSerializedUnit(const std::string& data, bool spawnCommonUnit, bool isNextUnitData);
    void ShowCurrUnit();
    void ShowNextUnit();
    void ShowNextUnit(UnitType type, int shape);
    void OnClick_Switch();
    void UpdateGuide();
    void OnShaking();
    void ResetTouch();
    void ClearTouch();

    // Items -------------------------------------------------------------------------------------------

    void OnClick_ItemUse(ProductItemType type);
    /// Ignored while the item flies, and for an item other than the chosen one.
    void OnClick_ItemCancel(ProductItemType type);
    bool CanUseItem(ProductItemType type);
    void UseItem(ProductItemType type);
    void CancelItem(ProductItemType type);
    void ShootItem();
    bool isItemFlying() const { return itemFlying; }

    // Board rules -------------------------------------------------------------------------------------

    void OnShooted(VUnit& unit, VUnit* other);
    void OnAttacked(VUnit& unit, VObstacle& obstacle);
    void OnHitted(VUnit& unit, VUnit* other, bool isShooted);
    void ActKillUnit(VUnit& unit);
    void ActBomb(VUnit& unit);
    void ActConnectBalls(VUnit& unit);
    engine::Routine WaitConnectedAsync(engine::Ref<VUnit> unit);
    void RemoveConnectedBalls(VUnit& unit, const GameModel::Units& connectedUnits);
    void MarkConnectedBallToBomb(VUnit& unit, const GameModel::Units& units);
    void ConvertConnectedBallToBomb(VUnit& unit, const GameModel::Units& units);
    void KillUnit(VUnit& unit);
    void RemoveConnected(const GameModel::Units& units, const std::vector<engine::Ref<UnitBallJoint>>& joints);
    void ReleaseUnit(VUnit& unit);
    void SpawnVfxEffect(VfxParticleType type, const glm::vec3& pos, int level, engine::Callback<> onFinished = {});
    void SpawnVfxEffect(VfxProjectileType type, int shape, const glm::vec3& from, const glm::vec3& to,
                        engine::Callback<> onFinished = {});
    void Shake(ShakeEffectType type, int level, bool useDelay);

    // Joints ------------------------------------------------------------------------------------------

    void UpdateJoints();
    void UpdateRemovableUnitJoints();
    void RemoveJoint(int pairId, bool forceRemoveJoint);
    UnitBallJoint* SpawnJoint(engine::Object* parent, int shape);
    /// The key of a pair of pieces, the same whichever comes first; distinct pairs never share one.
    int PairId(const VUnit& a, const VUnit& b);
    /// Marks the pair as seen in this joint pass; false when it was seen already.
    bool CheckPair(int pairId);

    // Stage build -------------------------------------------------------------------------------------

    void BuildStage();
    VObstacle* SpawnObstacle(engine::Object* parent);
    void AddOtherUnits(UnitType type, int shape, int needed, std::vector<UnitData>& units);
    VUnit* SpawnUnit(engine::Object* parent, UnitType type, int shape, bool isShootable, bool removeQueue);
    VUnit* SpawnUnit(engine::Object* parent, const UnitData& data, bool isShootable, bool removeQueue);
    void OnBuildStage(bool makeNext);

    // Boss actions ------------------------------------------------------------------------------------

    void OnObstacleAction(const DObstacleBehavior& data, int amount);
    void ActObstacleSpawn(const DObstacleBehavior& data, int amount);
    void ActObstacleFreeze(const DObstacleBehavior& data, int amount);
    /// The strike on the stage's boss: a shake, one life less, and on its death the boss's flight to
    /// the mission icon, whose arrival tests the stage.
    void AttackBoss();

    // Debug and what the game leaves unused -----------------------------------------------------------

    std::string GetPanelDescription() override;
    void OnClick_Report();
    void DoCheckSocial();
    void OnSocial_LoginBefore();
    void OnSocial_LoginFinished(bool success);
    void OnSocial_Completed(bool success);
    void CheckVisit();
    void CheckCrossPromotion() {}
    void SaveGameStatus(bool isPlaying) { (void)isPlaying; }
    void FlowInit_Agreement() {}
    void OnCombo(int amount) { (void)amount; }
    void OnChest() {}
    void MakeSavedLevel(const std::string& data, bool passAppResume) { (void)data, (void)passAppResume; }
    void CheckLevelUp() {}
    void OnClose_PanelLevelUp(bool rewardUnitLevel) { (void)rewardUnitLevel; }
    void OnClosed_PanelLevelUp() {}
    void CheckSocial(bool blockUI, bool delay, bool useLoginPanel);

    /// Flights of mission pieces, boss deaths and attack marks on their way.
    int pendingFlights() const { return flights; }
    /// Removals whose neighbour hits have not yet come.
    int pendingSideEffects() const { return sideEffects; }
    /// Counts stage builds: work started in one stage is dropped in another.
    int stageSerial() const { return serial; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDisposed() override;
    void AfterShow(bool visible) override;
    void BeforeHide(bool visible) override;

    void Frame() override;
    void PhysicsStep() override;

private:
    /// A piece as it was when some waiting work began: that work acts only on the same piece in the
    /// same stage.
    struct Held {
        engine::Ref<VUnit> unit;
        std::int32_t hash = 0;
        int stage = 0;
    };
    Held Hold(VUnit& unit) const;
    VUnit* StillHeld(const Held& held) const;

    void Unsubscribe();
    /// Hands `use` each gesture relay of the input with the handler that listens to it.
    template <class F>
    void EachGesture(engine::Input& input, F use);
    /// The world point under a widget, at the depth of `depthOf`.
    glm::vec3 UiToWorld(const engine::Object& ui, const engine::Object& depthOf) const;
    void UpdateLinks(VUnit& a, VUnit& b, int pairId);
    void FinishSlide(engine::Ref<engine::Object> holder, glm::vec3 canvasPos, int stage);
    void OnItemImpact(Held item, ProductItemType type, std::vector<Held> targets);
    void HitNeighbours(std::vector<Held> units, int stage);
    void FlyMission(VUnit& unit);
    void StartFlight() { ++flights; }
    /// A flight of an earlier stage ends uncounted: the stage's build started the count afresh.
    void EndFlight(int stage) {
        if (stage == serial && flights > 0)
            --flights;
    }
    /// Drops a chosen item when a stage change starts, buttons included.
    void CancelSelectedItem();
    void CheckShotTimeout();
    bool IsFrontPanel();
    /// Blocks input and queues the stage-clear panel; with `thenNextLevel` its close opens the
    /// next level.
    void QueueStageClear(bool thenNextLevel);

    engine::RoutineHandle startRoutine;
    int flights = 0;
    int sideEffects = 0;
    int serial = 0;
    bool stageChangeRunning = false;
    bool levelCleared = false;
    bool itemFlying = false;
    float shotElapsed = 0;
    /// The serial number of a shot that timed out: its late contact is not a second hit.
    std::int32_t timedOutShot = 0;
    std::unordered_map<std::uint64_t, int> pairIds;  // both pieces' hashes, the smaller first
    bool subscribed = false;
};
