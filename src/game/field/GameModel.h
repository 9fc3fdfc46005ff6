#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "game/data/DLevel.h"
#include "game/data/DMission.h"
#include "game/data/DStage.h"
#include "game/data/DUnit.h"
#include "game/data/ProductInfo.h"
#include "game/data/UnitTypes.h"
#include "game/field/FieldTypes.h"

class GameEnvironment;
class UnitBallJoint;
class VObstacle;
class VUnit;

/// The rules model of one level in play. The in-game screen makes one per game scene, with the
/// scene's play field, and keeps it for the whole scene. It holds the level and stage records, the
/// pieces of the board and of the shooter, the shot and kill counters of the level and of the
/// stage, the stage's mission tests and the item aiming state, and answers the rules questions:
/// shots left, stage clear, stars for a score, the score of a removed piece, the connected group
/// of a piece, the pieces near a point, and what an item would hit.
///
/// It decides nothing about timing or presentation: the screen calls it at each step of a shot and
/// also reads and writes its piece lists, queue and joint caches directly. Pieces are held by
/// handle; they belong to the scene and return to their pools when released.
///
/// The neighbour searches keep their centre in `cp`: a search must not start inside another.
class GameModel {
public:
    using Units = std::vector<engine::Ref<VUnit>>;

    /// Pieces waiting to be brought to the shooter.
    std::vector<UnitData> unitQueue;
    /// The stage's boss, once the stage builder placed it.
    engine::Ref<VObstacle> obstacle;
    /// Every piece on the board (not the shooter's two).
    Units units;
    /// The piece on the aiming wheel, shot next.
    engine::Ref<VUnit> currUnit;
    /// The piece shown as the one after it.
    engine::Ref<VUnit> nextUnit;
    bool isItemMode = false;
    ShootGuideType shootGuide = ShootGuideType::None;
    engine::Ref<VUnit> itemUnit;
    ProductItemType itemType = ProductItemType::none;
    /// Per ball pair, the distance at which its joint bar was last drawn, in ten-thousandths.
    std::map<int, int> cachedJointDistances;
    /// Per ball pair, its joint bar.
    std::map<int, engine::Ref<UnitBallJoint>> cachedJoints;
    /// Pieces queued for removal, each once.
    Units removableUnits;
    /// The merged group most recently queued for removal.
    Units removableConnectedUnits;
    /// Joint bars queued for release.
    std::vector<engine::Ref<UnitBallJoint>> removableUnitJoints;

    int levelShootCount = 0;
    /// How many pieces of the stage's spawn sequence have been handed out.
    int spawnShootCount = 0;
    int killBossCount = 0;
    /// Balls removed in the level, per grade 1 to 7.
    std::map<int, int> killBallCount;
    /// Other pieces removed in the level, per kind (every kind present).
    std::map<UnitType, int> killUnitCount;
    std::map<int, int> stageKillBallCount;
    std::map<UnitType, int> stageKillUnitCount;
    /// One clear test per recognised mission of the stage.
    std::vector<std::function<bool()>> stageMissions;

    engine::Ref<VObstacle> oldObstacle;
    Units oldUnits;
    engine::Ref<VUnit> oldCurrUnit;
    engine::Ref<VUnit> oldKeepUnit;

    /// The centre of the neighbour search in progress.
    glm::vec3 cp{0};
    /// The pieces the aimed item would hit.
    Units itemTargets;
    glm::vec3 itemPosFrom{0};
    glm::vec3 itemPosTo{0};
    float hitItemDistance = 0;
    glm::vec3 hitItemDirection{0};
    glm::vec3 hitItemPoint{0};
    std::optional<engine::RaycastHit> hitItemBombTarget;
    std::vector<engine::RaycastHit> hitItemMissileTargets;
    /// Left, centre, right.
    std::array<glm::vec3, 3> hitItemMissilePositions{};
    glm::quat hitItemMissileAngleL;
    glm::quat hitItemMissileAngleR;

    explicit GameModel(GameEnvironment& env);

    // Properties --------------------------------------------------------------------------------

    int levelId() const { return currentLevelId; }
    void setLevelId(int value) { currentLevelId = value; }
    /// The level record; null before `SetLevel`.
    DLevel* level() { return currentLevel ? &*currentLevel : nullptr; }
    const DLevel* level() const { return currentLevel ? &*currentLevel : nullptr; }
    void setLevel(std::optional<DLevel> value) { currentLevel = std::move(value); }
    int stageId() const { return currentStageId; }
    void setStageId(int value) { currentStageId = value; }
    const DStage& stage() const { return currentStage; }
    void setStage(DStage value) { currentStage = std::move(value); }
    const std::vector<int>& availableShapes() const { return shapes; }
    void setAvailableShapes(std::vector<int> value) { shapes = std::move(value); }
    MissionType missionType() const { return mainMission; }
    void setMissionType(MissionType value) { mainMission = value; }
    bool isBallMission() const { return ballMission; }
    void setIsBallMission(bool value) { ballMission = value; }
    int ballMissionShape() const { return missionShape; }
    void setBallMissionShape(int value) { missionShape = value; }
    int stageShootCount() const { return shotsInStage; }
    void setStageShootCount(int value) { shotsInStage = value; }
    GameEnvironment& env() const { return *field; }

    // Level and stage -------------------------------------------------------------------------------

    /// Loads the level record from the player's state and resets the level. Throws
    /// `std::out_of_range` for an unknown level.
    void SetLevel(int levelId);
    /// Zeroes every counter of the level and the stage and sets the score ceiling.
    void PrepareLevel();
    /// Enters stage `stageId` of the level; throws `std::out_of_range` when it has none.
    void SetStage(int stageId);
    /// Enters a stage: its grades, missions and tests, and a fresh board (the old lists are
    /// dropped, not released).
    void SetStage(const DStage& data, int stageId);
    const std::vector<DMission>& GetMission() const;
    /// What is still missing of the level's first mission, counted over the level.
    int GetRemainMission() const;
    /// Stars for a score by the level's three thresholds, each inclusive; 0 without a level.
    int GetEarnedStar(int score) const;
    int GetShootLimit() const;
    /// Shots left; -1 when the level has no limit.
    int GetRemainShootCount() const;
    bool HasShootCount() const;
    bool CheckMove() const;
    bool HasNextStage() const;
    /// A random grade among the stage's; 0 when it deals none.
    int GetNextShape() const;

    // Play ----------------------------------------------------------------------------------------

    /// Counts a shot and advances the boss's turn; an item shot counts nothing.
    void Shoot(UnitType type, int shape);
    /// Gives shots back (a continue gives five).
    void DecrShootCount(int amount) { levelShootCount -= amount; }
    /// Counts a removed piece.
    void Kill(UnitType type, int shape);
    /// Scores a removed piece (boss false) or a boss hit, times the combo, into the run's score.
    void IncrScore(VUnit& unit, int multiply, bool boss);
    /// The score of a piece before the combo.
    static int BaseScore(UnitType type, int multiply, bool boss);
    /// All the stage's tests hold (a stage without tests is clear).
    bool IsClearStage() const;
    /// For ball and key missions the boss counts the mission down: its life is the amount.
    void InitObstacle();
    /// Lowers the boss's life; the hit that takes an attackable boss's last life counts one boss
    /// kill. `onComplete` runs after the death clip of a boss that has one.
    void AttackObstacle(int amount, engine::Callback<> onComplete = {});

    // Items ---------------------------------------------------------------------------------------

    void SetItem(ProductItemType type, VUnit* unit);
    /// Leaves item mode, releasing the item piece.
    void CancelItem();
    /// Leaves item mode after the item was shot; its own flow removes it.
    void OnUsedItem();
    void ClearItemTargets() { itemTargets.clear(); }
    /// Aims the bomb from `from` toward the centre; returns the number of targets.
    int MarkItemBombTargets(const glm::vec3& from, float radius);
    /// Aims the missile's three rays; returns the number of targets.
    int MarkItemMissileTargets(const glm::vec3& from, float radius);

    // Board ---------------------------------------------------------------------------------------

    /// Releases the boss and every piece on the board and in the shooter.
    void ClearUnits();
    void AddRemovableUnits(VUnit& rmUnit);
    /// Queues several; a merged group also becomes `removableConnectedUnits`.
    void AddRemovableUnits(const Units& rmUnits, bool isConnectedBalls = true);
    /// Sets the finished stage's board aside.
    void StoreOldUnits();
    /// Releases what was set aside and brings the shooter pieces back.
    void RemoveOldUnits();

    /// The connected group around `unit`, without `unit`: settled, connectable pieces of its kind
    /// and grade reachable by steps of at most `unitDistanceMax`. Direct neighbours come first, in
    /// board order.
    Units FindConnectedUnits(VUnit& unit);
    /// The targets that may join `unit` within `distance` of it, in targets order.
    Units FindClosestUnits(const Units& targets, VUnit& unit, float distance);
    /// The targets in play (present, ready, not being removed, not `unit`) within `distance` of it.
    Units FindNeighborUnits(const Units& targets, VUnit& unit, float distance);
    /// The targets in play within `distance` of `pos`.
    Units FindNeighborUnits(const Units& targets, const glm::vec3& pos, float distance);

private:
    /// `u` may join the group of `w`.
    static bool MayJoin(const VUnit* u, const VUnit& w);
    void ResetStageCounters();

    engine::Ref<GameEnvironment> field;
    int currentLevelId = 0;
    std::optional<DLevel> currentLevel;
    int currentStageId = 0;
    DStage currentStage;
    std::vector<int> shapes;
    MissionType mainMission = MissionType::None;
    bool ballMission = false;
    int missionShape = 0;
    int shotsInStage = 0;
};
