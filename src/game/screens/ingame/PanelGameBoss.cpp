// The boss's turn actions (new pieces thrown onto the board, ice put on pieces) and the strike that
// hurts it.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/collections/ListExtension.h"
#include "foundation/math/MathUtil.h"
#include "game/data/DStage.h"
#include "game/field/GameEnvironment.h"
#include "game/field/TemplatePool.h"
#include "game/field/UnitBallBehavior.h"
#include "game/field/VObstacle.h"
#include "game/field/VUnit.h"
#include "game/screens/ingame/PanelGame.h"
#include "game/screens/widgets/WidgetMission.h"

// The amount is the number of pieces to throw or of ice markers to put on. Behaviours of other
// types do nothing here.
void PanelGame::OnObstacleAction(const DObstacleBehavior& data, int amount) {
    if (data.type == ObstacleBehaviorType::Freeze)
        ActObstacleFreeze(data, amount);
    else if (data.type == ObstacleBehaviorType::Spawn)
        ActObstacleSpawn(data, amount);
}

void PanelGame::ActObstacleSpawn(const DObstacleBehavior& data, int amount) {
    if (data.targets.empty()) {
        engine::Log::Warning("ActObstacleSpawn:: no kind to spawn");
        return;
    }
    const DStage& stage = model->stage();
    // This is where a thrown piece is headed: one piece radius and the margin outside the centre
    // circle. A centre radius of 2, a piece radius of 0.5 and a margin of 0.1 give 2.6.
    const float ring = stage.spiralCenterRadius + stage.spiralUnitRadius + stage.spiralUnitMargin;
    for (int i = 0; i < amount; ++i) {
        const UnitType type = Tavik::ListExtension::Choice(data.targets);
        // Only balls have a varying shape, taken from the boss's own list or, if that is empty,
        // from the model as for any next piece. The other kinds use shape 1.
        int shape = 1;
        if (type == UnitType::Ball)
            shape = data.shapes.empty() ? model->GetNextShape() : Tavik::ListExtension::Choice(data.shapes);
        VUnit* unit = SpawnUnit(env->canvas(), type, shape, false, false);
        // A piece that could not be made is skipped without another try, so fewer than amount may
        // appear.
        if (!unit)
            continue;
        model->units.emplace_back(unit);
        // The direction is a whole multiple of ten degrees, turned into radians by the factor. A
        // roll of 9 gives 90 degrees: the piece starts at the top of the centre circle and Spawn
        // gets the point straight above it on the ring.
        const float angle = static_cast<float>(Tavik::MathUtil::RandomRange(0, 36) * 10) * 0.017453292f;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        unit->object().setPosition({stage.spiralCenterRadius * c, stage.spiralCenterRadius * s, 0});
        unit->Spawn({ring * c, ring * s, 0});
    }
}

void PanelGame::ActObstacleFreeze(const DObstacleBehavior& data, int amount) {
    // Collects each kind that has at least one piece fit for ice: not a shot that still waits for
    // its contact, not marked for removal, and without a behaviour of its own.
    std::vector<UnitType> present;
    for (const auto& u : model->units)
        if (u && !u->isWaitHitOther() && !u->willRemove() && u->behavior() == UnitBehaviorType::None &&
            std::find(present.begin(), present.end(), u->type()) == present.end())
            present.push_back(u->type());
    std::vector<UnitType> available;
    for (UnitType kind : data.targets) {
        const bool known = kind == UnitType::Ball || kind == UnitType::Coin || kind == UnitType::Key ||
                           kind == UnitType::Bomb || kind == UnitType::Stone || kind == UnitType::Minion;
        // Only the six piece kinds can be struck out for being absent; any other listed value
        // stays in. Repeats are dropped too, so a list of ball, ball, stone leaves one entry each
        // for the draw.
        const bool missing = known && std::find(present.begin(), present.end(), kind) == present.end();
        if (!missing && std::find(available.begin(), available.end(), kind) == available.end())
            available.push_back(kind);
    }
    if (available.empty()) {
        engine::Log::Warning("ActObstacleFreeze:: availableTypes.Length == 0");
        return;
    }
    for (int i = 0; i < amount; ++i) {
        const UnitType kind = Tavik::ListExtension::Choice(available);
        // The candidates are gathered anew in each round, because a piece that took ice in an
        // earlier round must not be drawn again.
        std::vector<VUnit*> targets;
        for (const auto& u : model->units)
            if (u && u->type() == kind && u->behavior() == UnitBehaviorType::None)
                targets.push_back(u.TryGet());
        // This can happen although the kind was available at the start, when its only free piece
        // was frozen in an earlier round. The round is then lost and no other kind is drawn for
        // it.
        if (targets.empty()) {
            engine::Log::Warning("ActObstacleFreeze:: targets.Count == 0");
            continue;
        }
        VUnit* target = Tavik::ListExtension::Choice(targets);
        if (UnitBallBehavior* ice =
                TemplatePool::instance().SpawnUnitBehavior(UnitBehaviorType::Freeze, &target->object()))
            target->AddBehavior(*ice);
    }
}

// Shared by the direct hit in OnAttacked and the missile in KillUnit. It takes one life through
// the model; the callback sends the dead boss to the mission icon.
void PanelGame::AttackBoss() {
    VObstacle* boss = model->obstacle.TryGet();
    if (!boss)
        return;
    Shake(ShakeEffectType::BossHit, 1, false);
    // Both facts are noted before the model is struck, since the strike changes the life. A boss
    // at life 1 that has a death animation opens a flight here; one at life 3 is only hurt and
    // opens none.
    const bool wasAlive = boss->life > 0;
    const bool playsDeath = dynamic_cast<ObstacleBoss*>(boss) && boss->animBody;
    const int stage = serial;
    engine::Ref<VObstacle> target(boss);
    // The death clip and the flight after it are on their way until the flight arrives.
    if (wasAlive && boss->life <= 1 && playsDeath)
        StartFlight();
    model->AttackObstacle(
        1, engine::Callback<>(this, [this, target, stage] {
            // The stage changed or the boss is gone, so there is nothing to show, but the flight
            // opened for the death clip still has to be closed.
            if (stage != serial || !target) {
                EndFlight(stage);
                return;
            }
            VObstacle& dead = *target;
            // The boss's own place stands in as the goal when there is no mission icon to fly to.
            glm::vec3 icon = dead.pos();
            if (WidgetMission* mission = widMission.TryGet())
                if (engine::Object* pivot = mission->pivotIcon())
                    icon = UiToWorld(*pivot, dead.object());
            const VfxProjectileType kind =
                dead.type() == ObstacleType::BossBig ? VfxProjectileType::BossBig : VfxProjectileType::BossNormal;
            SpawnVfxEffect(kind, dead.shape(), dead.pos(), icon, engine::Callback<>(this, [this, stage] {
                               EndFlight(stage);
                               if (stage != serial)
                                   return;
                               // The mission display and the test for the next stage wait for the
                               // arrival, so the stage does not move on while the boss is still
                               // flying.
                               UpdateMissionProgress();
                               CheckNextStage();
                           }));
        }));
}
