// The play field's forces: the field force, the speed cap, the contact push and the shot.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/math/MathUtil.h"
#include "game/field/ForceEffector.h"
#include "game/field/GameEnvironment.h"
#include "game/field/VUnit.h"

namespace {

// Repulsors are told apart by their type text, because both force loops exempt pieces in the
// Shooted state from them.
bool IsRepulsor(const ForceEffector& source) {
    return source.effectorType() == ForceRepulsor::TYPE_FORCE_REPULSOR;
}

}  // namespace

// The radius enters as a power, so shootForceExponent sets how much more force a larger piece
// gets. With an exponent of 2, doubling the radius gives four times the force; with 0 the size
// does not matter.
glm::vec3 GameEnvironment::GetShootForce(const glm::vec3& force, float radius) const {
    return force * shootForce * std::pow(radius, shootForceExponent);
}

void GameEnvironment::ApplyEffectorForce(ForceEffector& effector, VUnit& unit, float scale, float min) {
    unit.AddForce(effector.CalcForce(unit.object(), scale), engine::ForceMode::Force, false, min);
}

// Handles a field with one base effector, and does nothing without it. Each enabled piece first
// gets the normal force, then is tested against the edge of the field and marked inside or
// outside.
void GameEnvironment::ApplyEffectorForce(const std::vector<engine::Ref<VUnit>>& units, bool isInitialState) {
    ForceEffector* base = baseEffector();
    if (!base)
        return;
    const glm::vec3 centre = base->object().position();
    for (const auto& ref : units) {
        VUnit* u = ref.TryGet();
        if (!u || !u->isEnabled())
            continue;
        const glm::vec3 cp = u->pos();
        // The scale is kept in a member but worked out afresh for each piece, so after the loop it
        // holds the value of the last enabled one.
        effectorForceScale = std::pow(u->radius(), effectorForceScaleExponent);
        if (isInitialState)
            effectorForceScale *= effectorForceUpScale;
        // A piece that has just been shot is not pushed by a repulsor, but the outside test below
        // still applies to it.
        if (!(IsRepulsor(*base) && u->state() == UnitState::Shooted))
            ApplyEffectorForce(*base, *u, effectorForceScale, effectorForceMin);

        // Squared lengths are compared to avoid a square root. The reach is the sum of both radii:
        // with a base radius of 4 and a piece of 0.5, the piece counts as outside from a distance
        // of 4.5 on.
        const float dx = centre.x - cp.x, dy = centre.y - cp.y;
        const float r = u->radius() + base->radius;
        if (dx * dx + dy * dy >= r * r) {
            // Outside the field: stopped on the step it leaves, then pulled back hard.
            u->ResetAllVelocity(false);
            u->SetOutside();
            // The scale is computed again from the radius, so the initial-state factor does not
            // carry over into the pull back, and the minimum is 0 here.
            ApplyEffectorForce(*base, *u, std::pow(u->radius(), effectorForceScaleExponent) * effectorForceScaleOutside,
                               0);
        } else {
            u->SetInside();
        }
        // Spin above the limit is stopped outright rather than reduced to the limit.
        if (useAngularVelocityLimit && u->body() &&
            glm::length(u->body()->angularVelocity()) > effectorAngularVelocityMin)
            u->body()->setAngularVelocity(glm::vec3(0));
    }
}

// Variant for several sources. A piece feels the sources it overlaps, either all of them or just
// the nearest according to effectorApplyMode, while the first source in the list alone decides
// whether it is inside or outside.
void GameEnvironment::ApplyEffectorForceMulti(const std::vector<engine::Ref<VUnit>>& units, bool isInitialState) {
    ForceEffector* first = forceEffectors.empty() ? nullptr : forceEffectors.front().TryGet();
    std::erase_if(forceEffectors, [](const engine::Ref<ForceEffector>& e) { return !e || !e->IsLive(); });
    std::vector<ForceEffector*> reaching;
    for (const auto& ref : units) {
        VUnit* u = ref.TryGet();
        if (!u || !u->isEnabled())
            continue;
        const glm::vec3 cp = u->pos();
        reaching.clear();
        for (const auto& source : forceEffectors) {
            const glm::vec3 ep = source->object().position();
            const float dx = ep.x - cp.x, dy = ep.y - cp.y, r = u->radius() + source->radius;
            // The comparison is strict, so a piece that just touches the rim of a source is not
            // reached by it.
            if (dx * dx + dy * dy < r * r)
                reaching.push_back(source.get());
        }
        // Sources at equal distance keep their list order, so the nearest one does not change from
        // step to step. The distance here includes z, which the reach test above leaves out.
        std::stable_sort(reaching.begin(), reaching.end(), [&cp](ForceEffector* a, ForceEffector* b) {
            return glm::length(a->object().position() - cp) < glm::length(b->object().position() - cp);
        });
        if (!reaching.empty()) {
            effectorForceScale = std::pow(u->radius(), effectorForceScaleExponent);
            if (isInitialState)
                effectorForceScale *= effectorForceUpScale;
            const std::size_t count = effectorApplyMode == EffectorApplyMode::All ? reaching.size() : 1;
            for (std::size_t i = 0; i < count; ++i) {
                // In nearest-only mode a skipped repulsor is not replaced by the next source, so a
                // shot piece closest to a repulsor gets no force from this loop.
                if (IsRepulsor(*reaching[i]) && u->state() == UnitState::Shooted)
                    continue;
                ApplyEffectorForce(*reaching[i], *u, effectorForceScale, effectorForceMin);
            }
        }
        if (!first || !first->IsAlive())
            continue;
        const glm::vec3 centre = first->object().position();
        const float dx = centre.x - cp.x, dy = centre.y - cp.y, r = u->radius() + first->radius;
        if (dx * dx + dy * dy >= r * r) {
            u->ResetAllVelocity(false);
            u->SetOutside();
            ApplyEffectorForce(*first, *u,
                               std::pow(u->radius(), effectorForceScaleExponent) * effectorForceScaleOutside, 0);
        } else {
            u->SetInside();
        }
        if (useAngularVelocityLimit && u->body() &&
            glm::length(u->body()->angularVelocity()) > effectorAngularVelocityMin)
            u->body()->setAngularVelocity(glm::vec3(0));
    }
}

// Caps the speed and keeps the direction. Pieces that are not ready, are disabled or still wait
// for their first hit are exempt, so a shot can fly faster than velocityMax until it lands.
void GameEnvironment::ApplyForceLimit(const std::vector<engine::Ref<VUnit>>& units) {
    if (!useForceLimit)
        return;
    for (const auto& ref : units) {
        VUnit* u = ref.TryGet();
        if (!u || !u->isReady() || !u->isEnabled() || u->isWaitHitOther())
            continue;
        const glm::vec3 v = u->velocity();
        const float speed = glm::length(v);
        if (speed > velocityMax)
            u->SetVelocity(v / speed * velocityMax);
    }
}

// Pushes two overlapping pieces apart along the line between their centres, by equal and opposite
// amounts. Both must be able to connect.
void GameEnvironment::AddForceToHittedUnits(VUnit& unit1, VUnit& unit2, bool isInitialState) {
    if (!useHitForce || !unit1.canConnect() || !unit2.canConnect())
        return;
    glm::vec3 f0{unit2.x() - unit1.x(), unit2.y() - unit1.y(), 0};
    const float di = glm::length(f0);
    // Coinciding centres give no direction to push in, and the division below would fail.
    if (di == 0)
        return;
    const float r0 = unit1.radius() + unit2.radius();
    // Each piece takes half of the overlap. With radii of 0.5 each and centres 0.8 apart, the
    // overlap is 0.2, so each side gets 0.1 times hitVelocityScale.
    f0 = f0 / di * (r0 - di) * 0.5f * hitVelocityScale;
    if (isInitialState) {
        // The reduced value goes into a copy, so that hitVelocityDownScale does not also weaken
        // the force computed below.
        const glm::vec3 f1 = f0 * hitVelocityDownScale;
        unit1.AddVelocity(-f1.x, -f1.y);
        unit2.AddVelocity(f1.x, f1.y);
    } else {
        unit1.AddVelocity(-f0.x, -f0.y, hitVelocityMin);
        unit2.AddVelocity(f0.x, f0.y, hitVelocityMin);
    }
    // The force builds on the velocity push, so a change to hitVelocityScale changes the force as
    // well.
    f0 *= hitForceScale;
    if (isInitialState)
        f0 *= hitForceDownScale;
    unit1.AddForce(-f0, engine::ForceMode::Force, true, hitForceMin);
    unit2.AddForce(f0, engine::ForceMode::Force, true, hitForceMin);
}

void GameEnvironment::AddEffector(ForceEffector& effector) {
    forceEffectors.emplace_back(&effector);
}

// Returns the effector in every case, so that calls can be chained; a type without settings leaves
// it as it was.
ForceEffector& GameEnvironment::ApplySettingToForceRepulsor(ExplosionEffectType type, ForceEffector& forceRepulsor,
                                                            int level) {
    switch (type) {
        case ExplosionEffectType::Bomb: return explosionBomb.Setup(forceRepulsor);
        case ExplosionEffectType::Level:
            if (explosionDummy.empty())
                return forceRepulsor;
            // Levels start at 1 and are clamped to the table: with three entries, level 0 uses
            // index 0 and level 5 uses index 2. The empty table is handled first because it would
            // leave the clamp without a valid range.
            return explosionDummy[static_cast<std::size_t>(
                                      std::clamp(level, 1, static_cast<int>(explosionDummy.size())) - 1)]
                .Setup(forceRepulsor);
    }
    return forceRepulsor;
}

// The whole piece must fit in the circle around the origin, not just its centre. With a safeRadius
// of 3 and a piece of 0.5, the centre may be at most 2.5 away.
bool GameEnvironment::IsInsideSafeArea(const VUnit& unit) const {
    return glm::length(glm::vec3(unit.x(), unit.y(), 0)) <= safeRadius - unit.radius();
}

bool GameEnvironment::CanSpawnLucky(int shootCount) const {
    // The zero test must come before the remainder, which would otherwise divide by zero. With
    // luckyShootCount at 5, the roll takes place at counts 0, 5, 10 and so on.
    if (luckyProb <= 0 || luckyShootCount == 0 || shootCount % luckyShootCount != 0)
        return false;
    return Tavik::MathUtil::RandomBool(luckyProb);
}

// Counts down to one roll for the chest. After a success the remainder stays at 0 or below, which
// keeps the timer stopped until something sets it again.
void GameEnvironment::UpdateChestTime() {
    if (chestRemain <= 0)
        return;
    chestRemain -= engine::Time::deltaTime();
    if (chestRemain > 0)
        return;
    if (chestProb >= 1 || Tavik::MathUtil::RandomBool(chestProb))
        chestEvent.Dispatch();
    else
        chestRemain += chestDurationNext;
}
