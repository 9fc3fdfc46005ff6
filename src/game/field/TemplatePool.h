#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/singleton/SingletonMB.h"
#include "game/data/UnitTypes.h"

namespace engine {
class Object;
}

class VUnit;
class VObstacle;
class UnitBallBehavior;
class UnitBallJoint;

/// The game's factory of everything shown on the play field again and again: pieces of every
/// kind and grade, markers, joint bars, bosses, force sources, particle and flying effects and
/// the score, combo and clear pop-ups. It keeps one object pool per template path; the common
/// pools are filled when it is created, the others on first demand. A copy returns to its pool
/// by itself when it is released.
///
/// Spawns hand out copies under the given parent at local position zero, scale 1 and the identity
/// rotation, still to be initialised by the caller. A kind with no template, a grade outside 1 to
/// 7, or a template that cannot be loaded logs an error and hands out nothing.
class TemplatePool : public Tavik::SingletonMB<TemplatePool> {
public:
    static constexpr const char* TEMPLATE_UNIT_BALL1 = "Game/Unit/Ball/Ball1";
    static constexpr const char* TEMPLATE_UNIT_BALL2 = "Game/Unit/Ball/Ball2";
    static constexpr const char* TEMPLATE_UNIT_BALL3 = "Game/Unit/Ball/Ball3";
    static constexpr const char* TEMPLATE_UNIT_BALL4 = "Game/Unit/Ball/Ball4";
    static constexpr const char* TEMPLATE_UNIT_BALL5 = "Game/Unit/Ball/Ball5";
    static constexpr const char* TEMPLATE_UNIT_BALL6 = "Game/Unit/Ball/Ball6";
    static constexpr const char* TEMPLATE_UNIT_BALL7 = "Game/Unit/Ball/Ball7";
    static constexpr const char* TEMPLATE_UNIT_BALL_JOINT1 = "Game/Unit/Joint/Joint1";
    static constexpr const char* TEMPLATE_UNIT_BALL_JOINT2 = "Game/Unit/Joint/Joint2";
    static constexpr const char* TEMPLATE_UNIT_BALL_JOINT3 = "Game/Unit/Joint/Joint3";
    static constexpr const char* TEMPLATE_UNIT_BALL_JOINT4 = "Game/Unit/Joint/Joint4";
    static constexpr const char* TEMPLATE_UNIT_BALL_JOINT5 = "Game/Unit/Joint/Joint5";
    static constexpr const char* TEMPLATE_UNIT_BALL_JOINT6 = "Game/Unit/Joint/Joint6";
    static constexpr const char* TEMPLATE_UNIT_BALL_JOINT7 = "Game/Unit/Joint/Joint7";
    static constexpr const char* TEMPLATE_UNIT_COIN = "Game/Item/Coin";
    static constexpr const char* TEMPLATE_UNIT_KEY = "Game/Item/Key";
    static constexpr const char* TEMPLATE_UNIT_BOMB = "Game/Item/Bomb";
    static constexpr const char* TEMPLATE_UNIT_STONE = "Game/Obstacle/Stone";
    static constexpr const char* TEMPLATE_UNIT_MINION = "Game/Obstacle/Minion";
    static constexpr const char* TEMPLATE_UNIT_BEHAVIOR_ANCHOR = "Game/Unit/Behavior/BehaviorAnchor";
    static constexpr const char* TEMPLATE_UNIT_BEHAVIOR_FREEZE = "Game/Unit/Behavior/BehaviorFreeze";
    static constexpr const char* TEMPLATE_UNIT_BEHAVIOR_ATTACK = "Game/Unit/Behavior/BehaviorAttack";
    static constexpr const char* TEMPLATE_ITEM_BOMB = "Game/Item/ShootBomb";
    static constexpr const char* TEMPLATE_ITEM_MISSILE = "Game/Item/ShootMissile";
    static constexpr const char* TEMPLATE_BOSS_NORMAL1 = "Game/Boss/BossNormal1";
    static constexpr const char* TEMPLATE_BOSS_NORMAL2 = "Game/Boss/BossNormal2";
    static constexpr const char* TEMPLATE_BOSS_BIG1 = "Game/Boss/BossBig1";
    static constexpr const char* TEMPLATE_BOSS_BIG2 = "Game/Boss/BossBig2";
    static constexpr const char* TEMPLATE_BOSS_COIN = "Game/Boss/BossCoin";
    static constexpr const char* TEMPLATE_BOSS_KEY = "Game/Boss/BossKey";
    static constexpr const char* TEMPLATE_BOSS_BALL = "Game/Boss/BossBall";
    static constexpr const char* TEMPLATE_VFX_UI_SCORE_PLUS = "VFX_UI/VfxUIScorePlus";
    static constexpr const char* TEMPLATE_VFX_UI_COMBO_PLUS = "VFX_UI/VfxUIComboCount";
    static constexpr const char* TEMPLATE_VFX_UI_COMBO_SHOW = "VFX_UI/VfxUIComboShow";
    static constexpr const char* TEMPLATE_VFX_UI_CLEAR_SHOW = "VFX_UI/VfxUIClearShow";
    static constexpr const char* TEMPLATE_VFX_BALL_EXPLODE = "VFX/VfxBallExplode";
    static constexpr const char* TEMPLATE_VFX_COIN_EXPLODE = "VFX/VfxCoinExplode";
    static constexpr const char* TEMPLATE_VFX_KEY_EXPLODE = "VFX/VfxKeyExplode";
    static constexpr const char* TEMPLATE_VFX_BOMB_EXPLODE = "VFX/VfxBombExplode";
    static constexpr const char* TEMPLATE_VFX_STONE_EXPLODE = "VFX/VfxStoneExplode";
    static constexpr const char* TEMPLATE_VFX_MINION_EXPLODE = "VFX/VfxMinionExplode";
    static constexpr const char* TEMPLATE_VFX_BOSS_HIT = "VFX/VfxBossHit";
    static constexpr const char* TEMPLATE_VFX_BOSS_EXPLODE = "VFX/VfxBossExplode";
    static constexpr const char* TEMPLATE_VFX_ANCHOR_EXPLODE = "VFX/VfxAnchorExplode";
    static constexpr const char* TEMPLATE_VFX_ICE_EXPLODE = "VFX/VfxIceExplode";
    static constexpr const char* TEMPLATE_VFX_SHOOT_BOMB_EXPLODE = "VFX/VfxShootBombExplode";
    static constexpr const char* TEMPLATE_VFX_PROJECTILE_MISSILE = "VFX_Projectile/VfxProjectileMissile";
    static constexpr const char* TEMPLATE_VFX_PROJECTILE_KEY = "VFX_Projectile/VfxProjectileKey";
    static constexpr const char* TEMPLATE_VFX_PROJECTILE_BALL1 = "VFX_Projectile/VfxProjectileBall1";
    static constexpr const char* TEMPLATE_VFX_PROJECTILE_BALL2 = "VFX_Projectile/VfxProjectileBall2";
    static constexpr const char* TEMPLATE_VFX_PROJECTILE_BALL3 = "VFX_Projectile/VfxProjectileBall3";
    static constexpr const char* TEMPLATE_VFX_PROJECTILE_BALL4 = "VFX_Projectile/VfxProjectileBall4";
    static constexpr const char* TEMPLATE_VFX_PROJECTILE_BALL5 = "VFX_Projectile/VfxProjectileBall5";
    static constexpr const char* TEMPLATE_VFX_PROJECTILE_BALL6 = "VFX_Projectile/VfxProjectileBall6";
    static constexpr const char* TEMPLATE_VFX_PROJECTILE_BALL7 = "VFX_Projectile/VfxProjectileBall7";
    static constexpr const char* TEMPLATE_VFX_PROJECTILE_BOSS_NORMAL1 = "VFX_Projectile/VfxProjectileBossNormal1";
    static constexpr const char* TEMPLATE_VFX_PROJECTILE_BOSS_NORMAL2 = "VFX_Projectile/VfxProjectileBossNormal2";
    static constexpr const char* TEMPLATE_VFX_PROJECTILE_BOSS_BIG1 = "VFX_Projectile/VfxProjectileBossBig1";
    static constexpr const char* TEMPLATE_VFX_PROJECTILE_BOSS_BIG2 = "VFX_Projectile/VfxProjectileBossBig2";
    static constexpr const char* TEMPLATE_FORCE_REPULSOR = "Game/Effector/ForceRepulsor";
    static constexpr const char* TEMPLATE_FORCE_ATTRACTOR = "Game/Effector/ForceAttractor";

    /// By grade - 1.
    static constexpr std::array<const char*, 7> TEMPLATE_UNIT_BALLS{
        TEMPLATE_UNIT_BALL1, TEMPLATE_UNIT_BALL2, TEMPLATE_UNIT_BALL3, TEMPLATE_UNIT_BALL4,
        TEMPLATE_UNIT_BALL5, TEMPLATE_UNIT_BALL6, TEMPLATE_UNIT_BALL7};
    static constexpr std::array<const char*, 7> TEMPLATE_UNIT_JOINTS{
        TEMPLATE_UNIT_BALL_JOINT1, TEMPLATE_UNIT_BALL_JOINT2, TEMPLATE_UNIT_BALL_JOINT3, TEMPLATE_UNIT_BALL_JOINT4,
        TEMPLATE_UNIT_BALL_JOINT5, TEMPLATE_UNIT_BALL_JOINT6, TEMPLATE_UNIT_BALL_JOINT7};
    static constexpr std::array<const char*, 7> TEMPLATE_VFX_PROJECTILE_BALLS{
        TEMPLATE_VFX_PROJECTILE_BALL1, TEMPLATE_VFX_PROJECTILE_BALL2, TEMPLATE_VFX_PROJECTILE_BALL3,
        TEMPLATE_VFX_PROJECTILE_BALL4, TEMPLATE_VFX_PROJECTILE_BALL5, TEMPLATE_VFX_PROJECTILE_BALL6,
        TEMPLATE_VFX_PROJECTILE_BALL7};

    /// Every template with its idle copies at start, in the order the pools are made.
    struct StartPool {
        const char* path;
        int size;
    };
    static const std::vector<StartPool>& StartPools();

    /// A copy of the template at `templatePath` under `parent`. `poolSize` idle copies are made
    /// when the path has no pool yet. A unique template (the combo count, the clear banner) has one
    /// copy out at most: the one out before is recycled first.
    engine::Object* SpawnTemplate(std::string_view templatePath, engine::Object* parent, int poolSize = 3);
    /// The piece of a kind; for a ball, of grade `shape` (ignored for the other kinds).
    VUnit* SpawnUnit(UnitType type, int shape, engine::Object* parent);
    UnitBallBehavior* SpawnUnitBehavior(UnitBehaviorType type, engine::Object* parent);
    UnitBallJoint* SpawnJoint(int shape, engine::Object* parent);
    /// The boss of a kind: the normal and big bosses have looks 1 and 2 (any other look is 1).
    VObstacle* SpawnObstacle(ObstacleType type, int shape, engine::Object* parent);

    /// Loads the template and makes its pool; a path that already has a pool keeps it.
    void AddPool(std::string_view templatePath, int poolSize, bool isCommon);
    /// Pools for the paths that have no loaded template yet.
    void InitPool(const std::vector<std::string>& templates, int poolSize);
    /// Drops the pools made on demand, destroying their copies, in use or idle.
    void Clear();

    /// The path a kind would spawn from, or empty when it has none.
    static std::string_view UnitPath(UnitType type, int shape);
    static std::string_view BehaviorPath(UnitBehaviorType type);
    static std::string_view ObstaclePath(ObstacleType type, int shape);
    static std::string_view JointPath(int shape);

    bool HasPool(std::string_view templatePath) const;
    bool IsCommon(std::string_view templatePath) const;

protected:
    void Created() override;

private:
    template <class T>
    T* SpawnTyped(std::string_view path, engine::Object* parent, const char* what);
    bool IsUnique(std::string_view path) const;

    std::map<std::string, engine::Ref<engine::Object>, std::less<>> pool;
    std::vector<std::string> commonTemplates;
    std::map<std::string, engine::Ref<engine::Object>, std::less<>> uniqueTemplates;
};
