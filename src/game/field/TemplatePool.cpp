/*
 * Loads object templates by path, keeps an object pool for each and hands out copies as game
 * pieces. Created sets up the start list as common pools; other paths get theirs through InitPool
 * or on first spawn, and Clear drops those while the common ones stay. The typed Spawn methods map
 * a kind or shape to a path, then go through SpawnTyped and SpawnTemplate, and a failed load or a
 * missing component reaches the caller as null. Templates listed in uniqueTemplates have at most
 * one copy handed out at a time.
 */
#include "game/field/TemplatePool.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/scene/TemplateUtil.h"
#include "game/field/UnitBallBehavior.h"
#include "game/field/UnitBallJoint.h"
#include "game/field/VObstacle.h"
#include "game/field/VUnit.h"

// Built once, on the first call, and shared afterwards. Each number is the size passed to
// CreatePool, and Created walks the list in this order.
const std::vector<TemplatePool::StartPool>& TemplatePool::StartPools() {
    static const std::vector<StartPool> pools = [] {
        std::vector<StartPool> list;
        for (const char* path : TEMPLATE_UNIT_BALLS)
            list.push_back({path, 5});
        for (const char* path : TEMPLATE_UNIT_JOINTS)
            list.push_back({path, 5});
        for (const char* path :
             {TEMPLATE_UNIT_COIN, TEMPLATE_UNIT_KEY, TEMPLATE_UNIT_BOMB, TEMPLATE_UNIT_STONE, TEMPLATE_UNIT_MINION})
            list.push_back({path, 5});
        for (const char* path :
             {TEMPLATE_UNIT_BEHAVIOR_ANCHOR, TEMPLATE_UNIT_BEHAVIOR_FREEZE, TEMPLATE_UNIT_BEHAVIOR_ATTACK})
            list.push_back({path, 3});
        list.push_back({TEMPLATE_ITEM_BOMB, 2});
        list.push_back({TEMPLATE_ITEM_MISSILE, 2});
        for (const char* path : {TEMPLATE_BOSS_NORMAL1, TEMPLATE_BOSS_NORMAL2, TEMPLATE_BOSS_BIG1, TEMPLATE_BOSS_BIG2,
                                 TEMPLATE_BOSS_COIN, TEMPLATE_BOSS_KEY, TEMPLATE_BOSS_BALL})
            list.push_back({path, 1});
        list.push_back({TEMPLATE_VFX_UI_SCORE_PLUS, 3});
        list.push_back({TEMPLATE_VFX_UI_COMBO_PLUS, 1});
        list.push_back({TEMPLATE_VFX_UI_COMBO_SHOW, 3});
        list.push_back({TEMPLATE_VFX_UI_CLEAR_SHOW, 1});
        for (const char* path : {TEMPLATE_VFX_BALL_EXPLODE, TEMPLATE_VFX_COIN_EXPLODE, TEMPLATE_VFX_KEY_EXPLODE,
                                 TEMPLATE_VFX_BOMB_EXPLODE, TEMPLATE_VFX_STONE_EXPLODE, TEMPLATE_VFX_MINION_EXPLODE})
            list.push_back({path, 5});
        list.push_back({TEMPLATE_VFX_BOSS_HIT, 1});
        list.push_back({TEMPLATE_VFX_BOSS_EXPLODE, 1});
        list.push_back({TEMPLATE_VFX_ANCHOR_EXPLODE, 5});
        list.push_back({TEMPLATE_VFX_ICE_EXPLODE, 5});
        list.push_back({TEMPLATE_VFX_SHOOT_BOMB_EXPLODE, 2});
        list.push_back({TEMPLATE_VFX_PROJECTILE_MISSILE, 3});
        list.push_back({TEMPLATE_VFX_PROJECTILE_KEY, 3});
        for (const char* path : TEMPLATE_VFX_PROJECTILE_BALLS)
            list.push_back({path, 3});
        for (const char* path : {TEMPLATE_VFX_PROJECTILE_BOSS_NORMAL1, TEMPLATE_VFX_PROJECTILE_BOSS_NORMAL2,
                                 TEMPLATE_VFX_PROJECTILE_BOSS_BIG1, TEMPLATE_VFX_PROJECTILE_BOSS_BIG2})
            list.push_back({path, 1});
        return list;
    }();
    return pools;
}

void TemplatePool::Created() {
    for (const StartPool& start : StartPools()) {
        AddPool(start.path, start.size, true);
        // The list reaches this boss before the two effects named below, so both are registered as
        // unique before their own pools are made. The null value means that no copy has been
        // handed out yet.
        if (start.path == std::string_view(TEMPLATE_BOSS_BALL)) {
            uniqueTemplates.emplace(TEMPLATE_VFX_UI_COMBO_PLUS, nullptr);
            uniqueTemplates.emplace(TEMPLATE_VFX_UI_CLEAR_SHOW, nullptr);
        }
    }
}

// A failed load is still recorded, as a null entry. HasPool and InitPool treat such an entry as
// missing, so the next request tries the load again.
void TemplatePool::AddPool(std::string_view templatePath, int poolSize, bool isCommon) {
    engine::Object* original = Tavik::TemplateUtil::Load(templatePath);
    pool[std::string(templatePath)] = original;
    if (original)
        Tavik::ObjectPool::CreatePool(*original, poolSize);
    // Checked first, so that adding the same path twice leaves one entry in the list.
    if (isCommon && !IsCommon(templatePath))
        commonTemplates.emplace_back(templatePath);
}

// Paths that already have a loaded template are skipped, so their pool keeps its size. Paths added
// here are not marked common, so Clear removes them unless they were common before.
void TemplatePool::InitPool(const std::vector<std::string>& templates, int poolSize) {
    for (const auto& path : templates) {
        auto it = pool.find(path);
        if (it == pool.end() || !it->second)
            AddPool(path, poolSize, false);
    }
}

bool TemplatePool::HasPool(std::string_view templatePath) const {
    auto it = pool.find(templatePath);
    return it != pool.end() && it->second;
}

bool TemplatePool::IsCommon(std::string_view templatePath) const {
    return std::find(commonTemplates.begin(), commonTemplates.end(), templatePath) != commonTemplates.end();
}

bool TemplatePool::IsUnique(std::string_view path) const {
    return uniqueTemplates.find(path) != uniqueTemplates.end();
}

// poolSize matters only when the path has no loaded template yet. The copy is returned as the pool
// gives it; SpawnTyped does the resetting of the transform.
engine::Object* TemplatePool::SpawnTemplate(std::string_view templatePath, engine::Object* parent, int poolSize) {
    if (!HasPool(templatePath))
        AddPool(templatePath, poolSize, false);
    auto found = pool.find(templatePath);
    if (found == pool.end() || !found->second) {
        engine::Log::Error("TemplatePool.SpawnTemplate:: no template, res={}", templatePath);
        return nullptr;
    }
    engine::Object& original = *found->second;
    if (!IsUnique(templatePath))
        return &Tavik::ObjectPool::Spawn(original, parent);
    auto unique = uniqueTemplates.find(templatePath);
    // The earlier copy may have returned to its pool already, hence the IsSpawned test. Recycling
    // it before the next Spawn keeps two copies from being out together.
    if (unique->second && Tavik::ObjectPool::IsSpawned(*unique->second))
        Tavik::ObjectPool::Recycle(*unique->second);
    engine::Object& copy = Tavik::ObjectPool::Spawn(original, parent);
    unique->second = &copy;
    return &copy;
}

template <class T>
T* TemplatePool::SpawnTyped(std::string_view path, engine::Object* parent, const char* what) {
    if (path.empty())
        return nullptr;
    // 3 is the pool size for a path first met here; pools from the start list keep their own.
    engine::Object* copy = SpawnTemplate(path, parent, 3);
    if (!copy)
        return nullptr;
    T* component = copy->GetComponent<T>();
    if (!component) {
        engine::Log::Error("TemplatePool.{}:: no {} on res={}", what, what, path);
        // Without this the unusable copy would stay spawned with no caller holding it.
        Tavik::ObjectPool::Recycle(*copy);
        return nullptr;
    }
    // A pooled copy can still carry the scale, rotation and position of its last use. glm's
    // quaternion constructor takes w first, so 1, 0, 0, 0 is no rotation.
    copy->setLocalScale(glm::vec3(1));
    copy->setRotation(glm::quat(1, 0, 0, 0));
    copy->setLocalPosition(glm::vec3(0));
    return component;
}

std::string_view TemplatePool::UnitPath(UnitType type, int shape) {
    switch (type) {
        // Ball grades count from 1 and the array from 0, so grade 3 takes entry 2; the range test
        // keeps other grades from indexing outside it. The remaining kinds ignore shape.
        case UnitType::Ball: return shape >= 1 && shape <= 7 ? TEMPLATE_UNIT_BALLS[shape - 1] : "";
        case UnitType::Coin: return TEMPLATE_UNIT_COIN;
        case UnitType::Key: return TEMPLATE_UNIT_KEY;
        case UnitType::Bomb: return TEMPLATE_UNIT_BOMB;
        case UnitType::Stone: return TEMPLATE_UNIT_STONE;
        case UnitType::Minion: return TEMPLATE_UNIT_MINION;
        case UnitType::ShootBomb: return TEMPLATE_ITEM_BOMB;
        case UnitType::ShootMissile: return TEMPLATE_ITEM_MISSILE;
    }
    return "";
}

std::string_view TemplatePool::BehaviorPath(UnitBehaviorType type) {
    switch (type) {
        case UnitBehaviorType::Anchor: return TEMPLATE_UNIT_BEHAVIOR_ANCHOR;
        case UnitBehaviorType::Freeze: return TEMPLATE_UNIT_BEHAVIOR_FREEZE;
        case UnitBehaviorType::Attack: return TEMPLATE_UNIT_BEHAVIOR_ATTACK;
        case UnitBehaviorType::None: break;
    }
    return "";
}

// Shape 2 selects the second template of a normal or big boss and every other value the first, so
// an unexpected shape still gives a boss, while ball and joint grades must lie in 1 to 7.
std::string_view TemplatePool::ObstaclePath(ObstacleType type, int shape) {
    switch (type) {
        case ObstacleType::BossNormal: return shape == 2 ? TEMPLATE_BOSS_NORMAL2 : TEMPLATE_BOSS_NORMAL1;
        case ObstacleType::BossBig: return shape == 2 ? TEMPLATE_BOSS_BIG2 : TEMPLATE_BOSS_BIG1;
        case ObstacleType::BossCoin: return TEMPLATE_BOSS_COIN;
        case ObstacleType::BossKey: return TEMPLATE_BOSS_KEY;
        case ObstacleType::BossBall: return TEMPLATE_BOSS_BALL;
        case ObstacleType::None: break;
    }
    return "";
}

std::string_view TemplatePool::JointPath(int shape) {
    // Same numbering as for the balls: grade 7 takes entry 6.
    return shape >= 1 && shape <= 7 ? TEMPLATE_UNIT_JOINTS[shape - 1] : "";
}

VUnit* TemplatePool::SpawnUnit(UnitType type, int shape, engine::Object* parent) {
    const std::string_view path = UnitPath(type, shape);
    if (path.empty()) {
        engine::Log::Error("TemplatePool.SpawnUnit:: no template for type={} shape={}", static_cast<int>(type), shape);
        return nullptr;
    }
    return SpawnTyped<VUnit>(path, parent, "SpawnUnit");
}

UnitBallBehavior* TemplatePool::SpawnUnitBehavior(UnitBehaviorType type, engine::Object* parent) {
    const std::string_view path = BehaviorPath(type);
    if (path.empty()) {
        engine::Log::Error("TemplatePool.SpawnUnitBehavior:: no template for type={}", static_cast<int>(type));
        return nullptr;
    }
    return SpawnTyped<UnitBallBehavior>(path, parent, "SpawnUnitBehavior");
}

UnitBallJoint* TemplatePool::SpawnJoint(int shape, engine::Object* parent) {
    const std::string_view path = JointPath(shape);
    if (path.empty()) {
        engine::Log::Error("TemplatePool.SpawnJoint:: no template for shape={}", shape);
        return nullptr;
    }
    return SpawnTyped<UnitBallJoint>(path, parent, "SpawnJoint");
}

VObstacle* TemplatePool::SpawnObstacle(ObstacleType type, int shape, engine::Object* parent) {
    const std::string_view path = ObstaclePath(type, shape);
    if (path.empty()) {
        engine::Log::Error("TemplatePool.SpawnObstacle:: no template for type={}", static_cast<int>(type));
        return nullptr;
    }
    return SpawnTyped<VObstacle>(path, parent, "SpawnObstacle");
}

// Common pools stay, even those whose template failed to load. Other entries without a template
// have no pool to clear and are just erased. A path removed here is loaded afresh on its next
// spawn.
void TemplatePool::Clear() {
    for (auto it = pool.begin(); it != pool.end();) {
        if (IsCommon(it->first)) {
            ++it;
            continue;
        }
        if (it->second)
            Tavik::ObjectPool::ClearPool(*it->second, true);
        // erase returns the following iterator, so this branch must not advance it as well.
        it = pool.erase(it);
    }
}
