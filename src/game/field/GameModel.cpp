/*
 * Holds the rules and counters of a level in play, together with the pieces, the obstacle and the
 * aim of the bomb and missile items. SetLevel loads the level record and clears the totals;
 * SetStage must follow, as it builds the usable shapes and the mission tests and empties the piece
 * lists. Shoot, Kill and AttackObstacle then change the counters that the mission, move and stage
 * queries read. The search methods find pieces by distance, and StoreOldUnits and RemoveOldUnits
 * work as a pair when pieces are replaced.
 */
#include "game/field/GameModel.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include <glm/geometric.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "foundation/math/MathUtil.h"
#include "game/data/Constants.h"
#include "game/data/GameData.h"
#include "game/field/GameEnvironment.h"
#include "game/field/UnitBallJoint.h"
#include "game/field/VObstacle.h"
#include "game/field/VUnit.h"

namespace {

constexpr UnitType allUnitTypes[] = {UnitType::Ball,  UnitType::Coin,   UnitType::Key,       UnitType::Bomb,
                                     UnitType::Stone, UnitType::Minion, UnitType::ShootBomb, UnitType::ShootMissile};

// Every grade gets an entry, because GetRemainMission reads the map with at(), which throws on a
// missing key.
std::map<int, int> ZeroGrades() {
    std::map<int, int> counts;
    for (int grade = 1; grade <= 7; ++grade)
        counts[grade] = 0;
    return counts;
}

std::map<UnitType, int> ZeroKinds() {
    std::map<UnitType, int> counts;
    for (UnitType type : allUnitTypes)
        counts[type] = 0;
    return counts;
}

// Ball missions carry their grade in the code: 304 less 300 is grade 4. The range must match the
// grades 1 to 7 of ZeroGrades.
bool IsBallMissionCode(MissionType type) {
    const int code = static_cast<int>(type);
    return code >= 301 && code <= 307;
}

/// A piece present, settled and not being removed.
bool InPlay(const VUnit* u) {
    return u && u->isReady() && !u->willRemove();
}

}  // namespace

GameModel::GameModel(GameEnvironment& env) : field(&env) {
    hitItemMissileAngleL = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1));
    hitItemMissileAngleR = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    // The counters exist from the start, so that a screen may read them before the first level.
    killBallCount = ZeroGrades();
    killUnitCount = ZeroKinds();
    stageKillBallCount = ZeroGrades();
    stageKillUnitCount = ZeroKinds();
}

void GameModel::SetLevel(int id) {
    // The record is fetched into a local first, so if the lookup throws, the current level stays
    // in place.
    DLevel record = GameData::instance().GetLevel(id);
    currentLevelId = id;
    currentLevel = std::move(record);
    // Must come after the level is stored, since it reads the star thresholds from it. The stage
    // itself is not loaded here; only its number is set to 1.
    PrepareLevel();
    currentStageId = 1;
}

void GameModel::PrepareLevel() {
    levelShootCount = 0;
    spawnShootCount = 0;
    shotsInStage = 0;
    killBossCount = 0;
    killBallCount = ZeroGrades();
    killUnitCount = ZeroKinds();
    ResetStageCounters();
    // The score maximum is the third star's threshold, or the last one if there are fewer: with
    // two entries, index 1 is used. With none, the maximum is left alone.
    if (currentLevel && !currentLevel->stars.empty())
        GameData::instance().SetScoreMax(currentLevel->stars[std::min<std::size_t>(2, currentLevel->stars.size() - 1)]);
}

void GameModel::ResetStageCounters() {
    stageKillBallCount = ZeroGrades();
    stageKillUnitCount = ZeroKinds();
}

void GameModel::SetStage(int id) {
    if (!currentLevel)
        throw std::logic_error("GameModel.SetStage:: no level is set");
    SetStage(currentLevel->GetStage(id), id);
}

// Starts a stage from its record. Stage counters begin at zero again, while the kill totals and
// shots of the level go on.
void GameModel::SetStage(const DStage& data, int id) {
    currentStageId = id;
    currentStage = data;
    shapes.clear();
    for (int grade = 1; grade <= 7; ++grade)
        if (currentStage.UseBall(grade))
            shapes.push_back(grade);
    ResetStageCounters();

    stageMissions.clear();
    // Each mission becomes a test that reads the live counters whenever IsClearStage asks. The
    // tests capture this model's address, so they are valid only for this object. Mission types
    // without a branch add no test and so never block the stage.
    for (const DMission& m : currentStage.missions) {
        const int amount = m.amount;
        if (m.type == MissionType::Boss) {
            // Stays false while there is no obstacle, so a boss stage cannot count as cleared
            // before its boss is placed.
            stageMissions.emplace_back([this] { return obstacle && obstacle->life <= 0; });
        } else if (m.type == MissionType::Key) {
            stageMissions.emplace_back([this, amount] { return stageKillUnitCount[UnitType::Key] >= amount; });
        } else if (IsBallMissionCode(m.type)) {
            const int grade = static_cast<int>(m.type) - 300;
            stageMissions.emplace_back([this, grade, amount] { return stageKillBallCount[grade] >= amount; });
        }
    }

    // The first mission alone decides the main mission and the shape that goes with it; shape 0
    // means it is not a ball mission.
    const MissionType t = currentStage.missions.empty() ? MissionType::None : currentStage.missions.front().type;
    mainMission = t;
    ballMission = IsBallMissionCode(t);
    missionShape = ballMission ? static_cast<int>(t) - 300 : 0;

    // Only references are dropped here and Release is not called. Pieces that must leave the field
    // have to go through ClearUnits, or be set aside by StoreOldUnits, beforehand.
    unitQueue.clear();
    units.clear();
    obstacle = nullptr;
    currUnit = nullptr;
    nextUnit = nullptr;
    cachedJointDistances.clear();
    cachedJoints.clear();
    removableUnits.clear();
    removableConnectedUnits.clear();
    removableUnitJoints.clear();
    spawnShootCount = 0;
    shotsInStage = 0;
}

const std::vector<DMission>& GameModel::GetMission() const {
    static const std::vector<DMission> none;
    return currentLevel ? currentLevel->mission : none;
}

// Looks at the level's first mission and the level totals, not at the stage counters. Extra kills
// do not go below zero: 12 kills for an amount of 10 leave 0.
int GameModel::GetRemainMission() const {
    if (!currentLevel || currentLevel->mission.empty())
        return 0;
    const DMission& m = currentLevel->mission.front();
    if (m.type == MissionType::Boss)
        return std::max(0, m.amount - killBossCount);
    if (m.type == MissionType::Key)
        return std::max(0, m.amount - killUnitCount.at(UnitType::Key));
    if (IsBallMissionCode(m.type))
        return std::max(0, m.amount - killBallCount.at(static_cast<int>(m.type) - 300));
    return 0;
}

// Goes from the highest star down and returns the first threshold reached, which needs the table
// in rising order. With 100, 200 and 300, a score of 250 fails the third and earns two stars.
int GameModel::GetEarnedStar(int score) const {
    if (!currentLevel)
        return 0;
    const auto& stars = currentLevel->stars;
    // A table short of thresholds earns only the stars it has.
    for (int star = std::min<int>(3, static_cast<int>(stars.size())); star >= 1; --star)
        if (score >= stars[static_cast<std::size_t>(star - 1)])
            return star;
    return 0;
}

int GameModel::GetShootLimit() const {
    return currentLevel ? currentLevel->move : 0;
}

// A move limit of 0 or less means unlimited shots and is reported as -1. With a limit of 20 and 5
// shots fired, 15 remain.
int GameModel::GetRemainShootCount() const {
    const int move = GetShootLimit();
    return move <= 0 ? -1 : move - levelShootCount;
}

bool GameModel::HasShootCount() const {
    const int move = GetShootLimit();
    return move <= 0 || move - levelShootCount > 0;
}

bool GameModel::CheckMove() const {
    return levelShootCount >= GetShootLimit();
}

// Stage numbers start at 1, so the last stage has the number stageCount().
bool GameModel::HasNextStage() const {
    return currentLevel && currentStageId < currentLevel->stageCount();
}

// Returns 0, which is no grade, when the stage uses no balls.
int GameModel::GetNextShape() const {
    if (shapes.empty())
        return 0;
    return shapes[static_cast<std::size_t>(Tavik::MathUtil::RandomRange(0, static_cast<int>(shapes.size()) - 1))];
}

void GameModel::Shoot(UnitType type, int shape) {
    (void)shape;
    // Item shots are free: they use up no move and do not advance the obstacle's turn.
    if (type == UnitType::ShootBomb || type == UnitType::ShootMissile)
        return;
    ++levelShootCount;
    ++shotsInStage;
    if (obstacle)
        obstacle->IncrTurn(1);
}

void GameModel::Kill(UnitType type, int shape) {
    if (type == UnitType::Ball) {
        // Without this check, the lookup below would add an entry for a grade that does not exist.
        if (shape < 1 || shape > 7) {
            engine::Log::Warning("Kill:: no such grade {}", shape);
            return;
        }
        ++killBallCount[shape];
        ++stageKillBallCount[shape];
        // Balls are counted by grade only, so the Ball entry in the kind counters stays at zero.
        return;
    }
    ++killUnitCount[type];
    ++stageKillUnitCount[type];
}

// The boss flag overrides the type. The multiplier applies to balls only: a ball with multiply 3
// gives 60, a minion gives 60 whatever the multiplier.
int GameModel::BaseScore(UnitType type, int multiply, bool boss) {
    if (boss)
        return 100;
    switch (type) {
        case UnitType::Ball: return 20 * multiply;
        case UnitType::Minion: return 60;
        case UnitType::Coin:
        case UnitType::Key:
        case UnitType::Bomb:
        case UnitType::Stone:
        case UnitType::ShootBomb:
        case UnitType::ShootMissile: return 30;
    }
    return 0;
}

void GameModel::IncrScore(VUnit& unit, int multiply, bool boss) {
    const int comboCount = env().comboCount();
    // A combo of 0 counts as 1, so a kill outside a combo still scores. A ball with multiply 2 in
    // a combo of 3 gives 20 * 2 * 3 = 120.
    const int amount = BaseScore(unit.type(), multiply, boss) * std::max(1, comboCount);
    GameData::instance().IncrScore(amount);
    if (amount > 0)
        env().SpawnScoreEffect(amount, unit);
    else
        engine::Log::Warning(engine::Format("IncrScore:: 0 / unit={0} / multiply={1} / boss={2} / combo={3}",
                                            unit.ToString(), multiply, boss, comboCount));
}

// All tests must pass at once. A stage without tests counts as clear straight away.
bool GameModel::IsClearStage() const {
    for (const auto& test : stageMissions)
        if (!test())
            return false;
    return true;
}

// Has to run after SetStage, which clears the obstacle, and after a new one is placed. For ball
// and key missions the obstacle's life becomes the mission amount; in a boss stage it keeps its
// own.
void GameModel::InitObstacle() {
    if (!obstacle || currentStage.missions.empty())
        return;
    if (ballMission || mainMission == MissionType::Key)
        obstacle->SetLife(currentStage.missions.front().amount);
}

void GameModel::AttackObstacle(int amount, engine::Callback<> onComplete) {
    if (!obstacle)
        return;
    // Read before the hit, because only the step from above 0 to 0 or below counts as a kill.
    const bool wasAlive = obstacle->life > 0;
    obstacle->IncrLife(-amount, std::move(onComplete));
    // A boss is killed once: hits on a boss already at 0 count nothing more.
    if (obstacle && obstacle->attackable() && obstacle->life <= 0 && wasAlive)
        ++killBossCount;
}

// The waiting piece is hidden while an item is aimed; CancelItem and OnUsedItem show it again. An
// item other than bomb or missile leaves the guide unchanged.
void GameModel::SetItem(ProductItemType type, VUnit* unit) {
    isItemMode = true;
    if (type == ProductItemType::bomb)
        shootGuide = ShootGuideType::Bomb;
    else if (type == ProductItemType::missile)
        shootGuide = ShootGuideType::Missile;
    itemType = type;
    itemUnit = unit;
    if (currUnit)
        currUnit->object().setActive(false);
}

// The item was not fired, so its piece is released here. OnUsedItem ends the same mode but only
// forgets the piece.
void GameModel::CancelItem() {
    isItemMode = false;
    itemType = ProductItemType::none;
    shootGuide = ShootGuideType::Unit;
    if (itemUnit)
        itemUnit->Release({});
    itemUnit = nullptr;
    if (currUnit)
        currUnit->object().setActive(true);
}

void GameModel::OnUsedItem() {
    isItemMode = false;
    itemType = ProductItemType::none;
    shootGuide = ShootGuideType::Unit;
    itemUnit = nullptr;
    if (currUnit)
        currUnit->object().setActive(true);
}

// Aims from the given point towards the origin and gathers the pieces around the place where the
// bomb would stop. The results stay in members for later use, and the number of targets is
// returned.
int GameModel::MarkItemBombTargets(const glm::vec3& from, float radius) {
    itemTargets.clear();
    hitItemDistance = glm::length(from);
    // A start at the origin has no direction, so zero is used instead of dividing by zero.
    hitItemDirection = hitItemDistance > 0 ? from / hitItemDistance : glm::vec3(0);
    hitItemBombTarget = engine::Physics::Raycast(from, -hitItemDirection, hitItemDistance, Constants::LAYER_MASK_ALL());
    if (hitItemBombTarget) {
        hitItemDistance = glm::length(hitItemBombTarget->point - from);
        const float d = hitItemDistance;
        // The bomb stops 0.5 short of the surface it hits: at a distance of 5 the blend is 0.9,
        // which is 4.5 along the way.
        hitItemPoint = d > 0 ? glm::mix(from, hitItemBombTarget->point, (d - 0.5f) / d) : from;
        itemTargets = FindNeighborUnits(units, hitItemPoint, radius);
    }
    itemPosFrom = from;
    itemPosTo = hitItemPoint;
    return static_cast<int>(itemTargets.size());
}

// Casts three parallel rays through the origin's side and on to the far side, one in the middle
// and one at the given radius to each side. From (0, -4) the length is 8, so the path ends at (0,
// 4).
int GameModel::MarkItemMissileTargets(const glm::vec3& from, float radius) {
    itemTargets.clear();
    const float length = glm::length(from);
    hitItemDistance = 2 * length;
    hitItemDirection = length > 0 ? from / length : glm::vec3(0);
    const glm::vec3 d = hitItemDirection;
    hitItemMissilePositions = {from + glm::vec3(d.y, -d.x, 0) * radius, from, from + glm::vec3(-d.y, d.x, 0) * radius};
    for (const glm::vec3& start : hitItemMissilePositions) {
        hitItemMissileTargets = engine::Physics::RaycastAll(start, -d, hitItemDistance, Constants::LAYER_MASK_ALL());
        for (const engine::RaycastHit& hit : hitItemMissileTargets)
            if (VUnit* piece = hit.object().GetComponent<VUnit>())
                itemTargets.emplace_back(piece);
    }
    std::unordered_set<const void*> seen;
    // A wide piece can be hit by more than one ray. Only its first entry is kept, so that it is
    // targeted and counted once.
    std::erase_if(itemTargets, [&seen](const engine::Ref<VUnit>& u) { return !seen.insert(u.identity()).second; });
    itemPosFrom = from;
    itemPosTo = from - d * hitItemDistance;
    return static_cast<int>(itemTargets.size());
}

// Current and next piece are held apart from the list and need their own release.
void GameModel::ClearUnits() {
    if (obstacle)
        obstacle->Release();
    obstacle = nullptr;
    for (auto& u : units)
        if (u)
            u->Release({});
    units.clear();
    if (currUnit)
        currUnit->Release({});
    if (nextUnit)
        nextUnit->Release({});
    currUnit = nullptr;
    nextUnit = nullptr;
}

// A piece already listed is not added again, so RemoveOldUnits releases it once.
void GameModel::AddRemovableUnits(VUnit& rmUnit) {
    const engine::Ref<VUnit> ref(&rmUnit);
    if (std::find(removableUnits.begin(), removableUnits.end(), ref) == removableUnits.end())
        removableUnits.push_back(ref);
}

void GameModel::AddRemovableUnits(const Units& rmUnits, bool isConnectedBalls) {
    for (const auto& u : rmUnits)
        if (u)
            AddRemovableUnits(*u);
    // The connected group is also kept on its own and replaces the previous group, whereas the
    // general list keeps growing.
    if (isConnectedBalls)
        removableConnectedUnits = rmUnits;
}

// Sets the pieces aside without releasing them, so that new ones can be placed while the old ones
// still exist.
void GameModel::StoreOldUnits() {
    oldObstacle = obstacle;
    oldUnits = units;
    oldCurrUnit = currUnit;
    oldKeepUnit = nextUnit;
    obstacle = nullptr;
    currUnit = nullptr;
    nextUnit = nullptr;
    units.clear();
}

void GameModel::RemoveOldUnits() {
    if (oldObstacle)
        oldObstacle->Release();
    oldObstacle = nullptr;
    // The stored current and next piece come back into play. This overwrites whatever is there, so
    // StoreOldUnits must have run before.
    currUnit = oldCurrUnit;
    nextUnit = oldKeepUnit;
    oldCurrUnit = nullptr;
    oldKeepUnit = nullptr;
    cachedJointDistances.clear();
    for (auto& [pair, joint] : cachedJoints)
        if (joint)
            joint->Release(true);
    cachedJoints.clear();
    for (auto& u : removableUnits)
        if (u)
            u->Release({});
    removableUnits.clear();
    removableConnectedUnits.clear();
    for (auto& joint : removableUnitJoints)
        if (joint)
            joint->Release(true);
    removableUnitJoints.clear();
}

// True if the piece is in play, is not w itself, may connect to w and equals it.
bool GameModel::MayJoin(const VUnit* u, const VUnit& w) {
    return u && u->isReady() && !u->willRemove() && u != &w && VUnit::CanConnect(u, &w) && u->Equals(&w);
}

// Overwrites the shared member cp, as the neighbour search by piece also does. A piece exactly at
// the given distance is included.
GameModel::Units GameModel::FindClosestUnits(const Units& targets, VUnit& unit, float distance) {
    cp = unit.pos();
    Units close;
    for (const auto& t : targets) {
        VUnit* u = t.TryGet();
        if (MayJoin(u, unit) && glm::distance(u->pos(), cp) <= distance)
            close.push_back(t);
    }
    return close;
}

// Collects the pieces linked to the given one through a chain of matching neighbours; the piece
// itself is not in the result. With a reach of 1.2 and three matching pieces spaced 1 apart, the
// third is too far from the first but is found through the second.
GameModel::Units GameModel::FindConnectedUnits(VUnit& unit) {
    Units targets;
    for (const auto& u : units)
        if (MayJoin(u.TryGet(), unit))
            targets.push_back(u);
    const float reach = env().unitDistanceMax();
    Units group = FindClosestUnits(targets, unit, reach);
    // Pieces already in the group leave the candidates, so each is visited once and the loop below
    // ends.
    std::erase_if(targets, [&group](const engine::Ref<VUnit>& t) {
        return std::find(group.begin(), group.end(), t) != group.end();
    });
    std::vector<engine::Ref<VUnit>> stack(group.begin(), group.end());
    while (!stack.empty()) {
        engine::Ref<VUnit> p = stack.back();
        stack.pop_back();
        if (!p)
            continue;
        // The search returns a list of its own, so candidates can be erased while looping over it.
        for (const auto& c : FindClosestUnits(targets, *p, reach)) {
            group.push_back(c);
            std::erase(targets, c);
            stack.push_back(c);
        }
    }
    return group;
}

// Unlike FindClosestUnits, this takes pieces of any kind, whether or not they could join; only the
// piece itself is left out.
GameModel::Units GameModel::FindNeighborUnits(const Units& targets, VUnit& unit, float distance) {
    cp = unit.pos();
    Units near;
    for (const auto& t : targets) {
        VUnit* u = t.TryGet();
        if (InPlay(u) && u != &unit && glm::distance(u->pos(), cp) <= distance)
            near.push_back(t);
    }
    return near;
}

// Measures from a point, so no piece is excluded as the centre, and cp keeps its value.
GameModel::Units GameModel::FindNeighborUnits(const Units& targets, const glm::vec3& pos, float distance) {
    Units near;
    for (const auto& t : targets) {
        VUnit* u = t.TryGet();
        if (InPlay(u) && glm::distance(u->pos(), pos) <= distance)
            near.push_back(t);
    }
    return near;
}
