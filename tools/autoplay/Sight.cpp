/*
 * Takes a snapshot of the running level as plain values, so that what reads it need not touch
 * scene objects. Look goes from the in-game screen to its model and field, and answers nothing
 * when one of these or the piece on the wheel is absent. It gathers the other pieces and the boss,
 * then the current and next piece, then what the missions still ask for, then the distances of the
 * field. The boss has to be read before the missions, because the boss mission is judged by the
 * snapshot's own boss entry.
 */
#include "autoplay/Sight.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/data/DMission.h"
#include "game/data/DStage.h"
#include "game/field/GameEnvironment.h"
#include "game/field/GameModel.h"
#include "game/field/VObstacle.h"
#include "game/field/VUnit.h"
#include "game/screens/ingame/PanelGame.h"
#include "harness/HeadlessGame.h"

namespace autoplay {

namespace {
template <class Map, class Key>
int CountOf(const Map& counts, Key key) {
    // A key that was never counted has no entry and reads as 0.
    const auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
}

float RadiusOf(const VUnit& unit) {
    // The fallback is scaled too: a unit without a collider at scale 0.8 gets 0.5 * 0.8 = 0.4.
    const float r = unit.outCol ? unit.outCol->radius() : 0.5f;
    return r * unit.scale();
}
}  // namespace

std::optional<Sight> Look(harness::HeadlessGame& game) {
    PanelGame* screen = game.inGame();
    if (!screen || !screen->model || !screen->env)
        return std::nullopt;
    GameModel& model = *screen->model;
    const VUnit* curr = model.currUnit.TryGet();
    if (!curr)
        return std::nullopt;
    const GameEnvironment& field = *screen->env;

    Sight sight;
    for (const auto& ref : model.units) {
        const VUnit* u = ref.TryGet();
        // A piece on its way out flashes and goes: it stops nothing.
        if (!u || u == curr || u->willRemove() || !u->object().activeInHierarchy())
            continue;
        sight.pieces.push_back(SeenPiece{.pos = glm::vec2(u->pos()),
                                         .radius = RadiusOf(*u),
                                         .kind = u->type(),
                                         .grade = u->shape(),
                                         .marker = u->behavior(),
                                         .growing = !u->isReady()});
    }
    if (const VObstacle* boss = model.obstacle.TryGet(); boss && boss->object().activeInHierarchy())
        sight.boss = SeenBoss{.pos = glm::vec2(boss->pos()),
                              .radius = boss->radius() * boss->scale(),
                              .attackable = boss->attackable(),
                              .life = boss->life};
    sight.current = curr->type();
    sight.currentGrade = curr->shape();
    sight.currentRadius = RadiusOf(*curr);
    // With no next piece, or one that is not a ball, nextGrade stays empty.
    if (const VUnit* next = model.nextUnit.TryGet(); next && next->type() == UnitType::Ball)
        sight.nextGrade = next->shape();
    sight.shotsLeft = model.GetRemainShootCount();
    for (const DMission& m : model.stage().missions) {
        if (m.type == MissionType::Boss) {
            // An inactive boss was left out above, so it is not wanted here whatever its life.
            sight.wantsBoss = sight.boss && sight.boss->life > 0;
        } else if (m.type == MissionType::Key) {
            sight.wantsKeys = CountOf(model.stageKillUnitCount, UnitType::Key) < m.amount;
        } else if (m.type >= MissionType::Ball1 && m.type <= MissionType::Ball7) {
            // Ball1 gives 0 + 1 = 1. The mission types for balls have to stay consecutive and in
            // order, since the result is an index into wantsBalls.
            const int grade = static_cast<int>(m.type) - static_cast<int>(MissionType::Ball1) + 1;
            // More balls than asked may have gone: 5 asked and 7 counted gives -2, held at 0.
            sight.wantsBalls[static_cast<std::size_t>(grade)] =
                std::max(0, m.amount - CountOf(model.stageKillBallCount, grade));
        }
    }
    sight.wheelRadius = field.shootRadiusMax();
    sight.linkReach = field.unitDistanceMax();
    sight.bombReach = field.bombDistanceMax();
    sight.blastReach = field.explodeDistanceMax();
    return sight;
}

}  // namespace autoplay
