#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "game/data/DMission.h"
#include "game/data/DObstacle.h"
#include "game/data/DObstacleBehavior.h"
#include "game/data/DUnit.h"

/// Whether a stage deals balls or puts every spawned piece into coin mode.
enum class UnitBallType : std::int32_t {
    Ball = 1,
    Coin = 2,
};

/// One stage of a level, parsed from its thirteen-field text record (fields split by "|", lists by
/// ",", the parts of an entry by ":"). Parsing fails with `std::invalid_argument` when a field or
/// number is missing or malformed; such a level cannot be played.
struct DStage {
    int initialUnitCount = 0;
    float spiralCenterRadius = 0;
    float spiralUnitRadius = 0;
    float spiralUnitMargin = 0;
    float spiralStartAngle = 0;
    float spiralJitter = 0;  // kept and printed; nothing reads it
    std::vector<int> blockedPositions;
    std::vector<DMission> missions;  // the first is the stage's main mission
    bool isBossMode = false;
    UnitBallType ballType = UnitBallType::Ball;
    bool useBall1 = false, useBall2 = false, useBall3 = false, useBall4 = false, useBall5 = false, useBall6 = false,
         useBall7 = false;
    int genBall1 = 0, genBall2 = 0, genBall3 = 0, genBall4 = 0, genBall5 = 0, genBall6 = 0, genBall7 = 0;
    int genCoin = 0, genKey = 0, genBomb = 0, genMinion = 0, genStone = 0;
    std::vector<DUnit> unitSpawnSequences;
    std::optional<DObstacle> obstacle;
    DObstacleBehavior obstacleBehavior;
    std::vector<DUnit> units;

    /// The most positions an opening layout may have; far more than a board shows.
    static constexpr int MAX_POSITIONS = 1000;

    static DStage Create(std::string_view serializedData);
    /// Prints the record in the form `Create` reads. A stage without a boss prints an empty boss
    /// field, which `Create` refuses: such a stage exists only in code.
    std::string ToString() const;
    static DStage CreateDefault();

    /// The opening layout: rings of positions around the centre, point k being layout position k.
    /// Offsets from the centre; the centre itself is not added. Throws `std::invalid_argument` for
    /// a layout that no board can hold: more than `MAX_POSITIONS` positions, layout numbers that are
    /// not finite, or pieces without a positive size and margin.
    static std::vector<glm::vec2> MakePositions(glm::vec2 center, const DStage& stage);
    int blockedPositionCount() const { return static_cast<int>(blockedPositions.size()); }
    /// Pre-placed pieces of a kind; for balls, of that grade only.
    static int GetPlacedUnits(const DStage& stage, UnitType type, int shape);
    /// The sum of every opening count.
    static int GetGenUnits(const DStage& stage);

    bool UseBall(int grade) const;
    int GenBall(int grade) const;
};
