// The board rules of the in-game screen: the first contact of a shot, merges and their settle test,
// kills and their score, the removal of marked pieces with the hit on their neighbours, and the
// flights of mission pieces to the HUD.
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/task/TaskUtil.h"
#include "game/field/GameEnvironment.h"
#include "game/field/UnitBallJoint.h"
#include "game/field/VObstacle.h"
#include "game/field/VUnit.h"
#include "game/screens/ingame/PanelGame.h"
#include "game/screens/widgets/WidgetMission.h"
#include "services/device/VibrationControl.h"
#include "ui/audio/AudioKitUtil.h"

namespace {

using Tavik::VibrationStyle;
using Tavik::VibrationControl::Vibrate;

// One entry pairs the sound with the particle that is spawned at the piece's place. Both LookOf
// overloads return it as an optional, so an empty result also tells the caller that the kind or
// marker has no look of its own.
struct KillLook {
    const char* sound;
    VfxParticleType particle;
};

/// The kill sound and particle of a piece kind; none for the shot items.
std::optional<KillLook> LookOf(UnitType type) {
    switch (type) {
        case UnitType::Ball: return KillLook{"SFX_VX_gorpy_explode", VfxParticleType::BallExplode};
        case UnitType::Coin: return KillLook{"SFX_VX_coin_explode", VfxParticleType::CoinExplode};
        case UnitType::Key: return KillLook{"SFX_VX_key_explode", VfxParticleType::KeyExplode};
        case UnitType::Bomb: return KillLook{"SFX_VX_bomb_explode", VfxParticleType::BombExplode};
        case UnitType::Stone: return KillLook{"SFX_VX_rock_explode", VfxParticleType::StoneExplode};
        case UnitType::Minion: return KillLook{"SFX_VX_minion_die", VfxParticleType::MinionExplode};
        default: return std::nullopt;
    }
}

/// The break sound and particle of ice and of an anchor.
std::optional<KillLook> LookOf(UnitBehaviorType marker) {
    if (marker == UnitBehaviorType::Freeze)
        return KillLook{"SFX_VX_ice_explode", VfxParticleType::IceExplode};
    if (marker == UnitBehaviorType::Anchor)
        return KillLook{"SFX_VX_anchor_explode", VfxParticleType::AnchorExplode};
    return std::nullopt;
}

// The test is a range over the enum codes, so it holds only while all piece kinds stay in one
// unbroken run from Ball to Minion. ReleaseUnit turns away whatever falls outside it.
bool IsPieceKind(UnitType type) {
    const int code = static_cast<int>(type);
    return code >= static_cast<int>(UnitType::Ball) && code <= static_cast<int>(UnitType::Minion);
}

}  // namespace

// --- Held pieces ----------------------------------------------------------------------------------------

PanelGame::Held PanelGame::Hold(VUnit& unit) const {
    // Takes down three things for a later check: the reference, the piece's hash and the current
    // stage serial. Delayed work should keep this instead of a bare pointer.
    return Held{engine::Ref<VUnit>(&unit), unit.hash(), serial};
}

// Gives the piece back only if the reference still resolves, the hash is the one noted and the
// stage has not changed. The hash catches an object that now stands for another piece, and the
// serial catches work that outlived its stage.
VUnit* PanelGame::StillHeld(const Held& held) const {
    VUnit* unit = held.unit.TryGet();
    if (!unit || unit->hash() != held.hash || held.stage != serial)
        return nullptr;
    return unit;
}

// --- First contact ----------------------------------------------------------------------------------------

void PanelGame::OnShooted(VUnit& unit, VUnit* other) {
    // A shot noted in timedOutShot has its late contact swallowed here: no sound, no combo and no
    // second MakeNextUnit. The note is cleared on use, and 0 means that no shot is noted.
    if (timedOutShot != 0 && unit.hash() == timedOutShot) {
        timedOutShot = 0;
        return;
    }
    Tavik::AudioKitUtil::PlaySFX("SFX_VX_gorpy_hit");
    Vibrate(VibrationStyle::LIGHT);
    isHittedAfterShoot = true;
    tickJoint = jointUpdateStep;
    // Outside item mode the shot stops being the current piece from here on. CanOpenPanel and
    // OnAppPause look at currUnit, so they no longer see this shot as one in flight.
    if (!model->isItemMode)
        model->currUnit = nullptr;
    // A piece already marked for removal counts as no contact at all, so a ball that touches it
    // falls through to the plain merge test instead of killing it again.
    if (other && other->willRemove())
        other = nullptr;
    // A shot that acts at once: a firmer buzz, a combo step, the act, and the next piece.
    auto act = [&](auto action) {
        Vibrate(VibrationStyle::MEDIUM);
        env->IncrCombo(unit);
        action();
        MakeNextUnit();
    };
    // Order matters in this block. An anchored piece gives no direct reaction, and ice is tested
    // before the kind, so a frozen coin only loses its ice and the ball stays on the board. Ball
    // against ball or stone matches nothing here and goes on to ActConnectBalls.
    if (unit.type() == UnitType::Ball && other && other->behavior() != UnitBehaviorType::Anchor) {
        if (other->behavior() == UnitBehaviorType::Freeze)
            return act([&] { ActKillUnit(*other); });
        const UnitType kind = other->type();
        if (kind == UnitType::Minion || kind == UnitType::Coin || kind == UnitType::Key)
            return act([&] {
                ActKillUnit(unit);
                ActKillUnit(*other);
            });
        // Only the struck bomb is set off. The ball goes with it if it lies within bombDistanceMax
        // of the bomb, like any other neighbour.
        if (kind == UnitType::Bomb)
            return act([&] { ActBomb(*other); });
    }
    if (unit.type() == UnitType::Bomb)
        return act([&] { ActBomb(unit); });
    ActConnectBalls(unit);
}

// The shot reached the boss instead of a piece. It scores, strikes the boss if it can be attacked,
// and is then queued for removal without passing through KillUnit here.
void PanelGame::OnAttacked(VUnit& unit, VObstacle& obstacle) {
    (void)obstacle;
    if (timedOutShot != 0 && unit.hash() == timedOutShot) {
        timedOutShot = 0;
        return;
    }
    Tavik::AudioKitUtil::PlaySFX("SFX_VX_gorpy_hit");
    Vibrate(VibrationStyle::LIGHT);
    isHittedAfterShoot = true;
    if (!model->isItemMode)
        model->currUnit = nullptr;
    env->IncrCombo(unit);
    model->IncrScore(unit, 1, true);
    UpdateStar();
    VObstacle* boss = model->obstacle.TryGet();
    if (boss && boss->attackable())
        AttackBoss();
    if (boss) {
        // The life is read after AttackBoss, so the choice between the death and the hit effect
        // sees whatever the strike has already changed.
        if (boss->life <= 0) {
            Tavik::AudioKitUtil::PlaySFX("SFX_VX_boss_die");
            Vibrate(VibrationStyle::HEAVY);
            SpawnVfxEffect(VfxParticleType::BossExplode, boss->pos(), 0);
        } else {
            Tavik::AudioKitUtil::PlaySFX("SFX_VX_boss_hit");
            Vibrate(VibrationStyle::MEDIUM);
            SpawnVfxEffect(VfxParticleType::BossHit, boss->pos(), 0);
        }
    }
    model->AddRemovableUnits(unit);
    MakeNextUnit();
}

void PanelGame::OnHitted(VUnit& unit, VUnit* other, bool shooted) {
    (void)unit, (void)other, (void)shooted;
}

// --- Kills -------------------------------------------------------------------------------------------------

void PanelGame::ActKillUnit(VUnit& unit) {
    engine::Log::Info("ActKillUnit:: {}", unit.ToString());
    // Ice or an anchor takes the hit in place of the piece. The marker breaks and the piece stays,
    // without score or kill count, so a frozen stone needs two calls: the first frees it, the
    // second kills it. An Attack marker has no look here and gives no such cover.
    if (auto look = LookOf(unit.behavior())) {
        Tavik::AudioKitUtil::PlaySFX(look->sound);
        SpawnVfxEffect(look->particle, unit.pos(), unit.shape());
        unit.RemoveBehavior();
        return;
    }
    KillUnit(unit);
    model->AddRemovableUnits(unit);
}

// Hits the neighbours first and the bomb last, each through ActKillUnit, so frozen or anchored
// neighbours survive with their marker gone. A second bomb in range is killed as an ordinary piece
// here; its own blast is not started by this loop.
void PanelGame::ActBomb(VUnit& unit) {
    GameModel::Units targets = model->FindNeighborUnits(model->units, unit, env->bombDistanceMax());
    targets.emplace_back(&unit);
    for (const auto& target : targets)
        if (target)
            ActKillUnit(*target);
}

void PanelGame::KillUnit(VUnit& unit) {
    // A piece can be reached twice, for instance by ActKillUnit and later by RemoveConnected. The
    // mark is set before anything else happens, so effects, kill count and score come only once
    // per piece.
    if (unit.willRemove())
        return;
    unit.setWillRemove(true);
    engine::Log::Info(engine::Format("KILL:: m={0} / {1}", unit.scoreMultiply(), unit.ToString()));
    if (auto look = LookOf(unit.type())) {
        Tavik::AudioKitUtil::PlaySFX(look->sound);
        SpawnVfxEffect(look->particle, unit.pos(), unit.shape());
    }
    switch (unit.behavior()) {
        case UnitBehaviorType::Attack: {
            VObstacle* boss = model->obstacle.TryGet();
            if (boss && boss->attackable()) {
                // The flight is opened before the missile starts and closed on arrival. The stage
                // serial is captured because the missile may land after a stage change; EndFlight
                // still runs then, but the boss of the new stage is not struck.
                StartFlight();
                const int stage = serial;
                SpawnVfxEffect(VfxProjectileType::Missile, 1, unit.pos(), boss->pos(),
                               engine::Callback<>(this, [this, stage] {
                                   EndFlight(stage);
                                   // The missions may have been met while it flew: with the play
                                   // stopped for the change, only an arrival can start it.
                                   if (stage == serial) {
                                       AttackBoss();
                                       CheckNextStage();
                                   }
                               }));
            }
            if (boss)
                SpawnVfxEffect(boss->life <= 0 ? VfxParticleType::BossExplode : VfxParticleType::BossHit, boss->pos(),
                               0);
            unit.RemoveBehavior();
            break;
        }
        // Reached when a marked piece is killed directly, as RemoveConnected does for the members
        // of a merge. The marker does not save the piece here, it only adds its break effect.
        // LookOf has an entry for both markers, so the result is used without a test.
        case UnitBehaviorType::Freeze:
        case UnitBehaviorType::Anchor: {
            const auto look = LookOf(unit.behavior());
            Tavik::AudioKitUtil::PlaySFX(look->sound);
            SpawnVfxEffect(look->particle, unit.pos(), unit.shape());
            break;
        }
        default: break;
    }
    model->Kill(unit.type(), unit.shape());
    // The multiplier is the group size that RemoveConnectedBalls wrote, so each ball of a merge of
    // four is scored with 4. Values below 1 count as 1, which keeps other kills from scoring
    // nothing.
    model->IncrScore(unit, std::max(1, unit.scoreMultiply()), false);
    UpdateStar();
}

// --- Merges ------------------------------------------------------------------------------------------------

void PanelGame::ActConnectBalls(VUnit& unit) {
    GameModel::Units group = model->FindConnectedUnits(unit);
    // The shot itself is added to the pieces found, so two connected balls plus the shot make the
    // three that a merge needs. With fewer, the next piece is held back until WaitConnectedAsync
    // has settled the matter.
    group.emplace_back(&unit);
    if (group.size() >= 3) {
        RemoveConnectedBalls(unit, group);
        MakeNextUnit();
        return;
    }
    StartRoutine(WaitConnectedAsync(engine::Ref<VUnit>(&unit)));
}

// Gives a shot that did not merge at once some time to roll into a group. Each way out that stays
// in the stage calls MakeNextUnit exactly once; the early exit leaves that to the new stage.
engine::Routine PanelGame::WaitConnectedAsync(engine::Ref<VUnit> unit) {
    const Held held{unit, unit ? unit->hash() : 0, serial};
    float remainTime = env->connectDelay();
    while (true) {
        co_await engine::Seconds(0.1);
        VUnit* ball = StillHeld(held);
        // The stage changed or the ball left the board: the new stage brings its own next piece.
        if (!ball || waitStageReady)
            co_return;
        // A ball already marked for removal is not tested for a merge again, but the clock runs
        // on, so the next piece still comes.
        if (!ball->willRemove()) {
            GameModel::Units group = model->FindConnectedUnits(*ball);
            group.emplace_back(ball);
            if (group.size() >= 3) {
                RemoveConnectedBalls(*ball, group);
                MakeNextUnit();
                co_return;
            }
        }
        // The time is taken off after the merge test, so even a delay of zero gets one test. With
        // a delay of 0.35 the rest is about 0.25, 0.15, 0.05 and then below zero, so the fourth
        // test is the last. Only this timeout resets the combo.
        remainTime -= 0.1f;
        if (remainTime <= 0) {
            env->ResetCombo();
            MakeNextUnit();
            co_return;
        }
    }
}

// Only marks and queues the group. The kills and their score follow when RemoveConnected handles
// the members, so the multiplier has to be written to them beforehand.
void PanelGame::RemoveConnectedBalls(VUnit& unit, const GameModel::Units& connectedUnits) {
    Vibrate(VibrationStyle::MEDIUM);
    env->IncrCombo(unit);
    const int size = static_cast<int>(connectedUnits.size());
    for (const auto& member : connectedUnits)
        if (member)
            member->SetScoreMultiply(size);
    model->AddRemovableUnits(connectedUnits, true);
    // Five or more balls leave a bomb behind: a group of four gives none, a group of five gives
    // one.
    if (size >= 5)
        MarkConnectedBallToBomb(unit, connectedUnits);
    ShowTutorialStep();
}

namespace {

/// The member of `units` other than `unit` nearest to it; of equal distances the earlier wins.
VUnit* NearestOther(VUnit& unit, const GameModel::Units& units) {
    VUnit* best = nullptr;
    float bestDistance = 0;
    const glm::vec3 at = unit.pos();
    for (const auto& member : units) {
        VUnit* u = member.TryGet();
        if (!u || u == &unit)
            continue;
        const float d = glm::distance(at, u->pos());
        if (!best || d < bestDistance) {
            best = u;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

// Ties the bomb to the release of the group member nearest to the shot. Until that piece is
// released nothing appears on the board.
void PanelGame::MarkConnectedBallToBomb(VUnit& unit, const GameModel::Units& units) {
    VUnit* target = NearestOther(unit, units);
    if (!target)
        return;
    const int stage = serial;
    engine::Ref<VUnit> marked(target);
    target->onReleased = engine::Callback<>(this, [this, marked, stage] {
        if (stage != serial || !marked)
            return;
        // The place is read at release time, not when the merge was found, because the piece can
        // still move in between. The bomb is put at depth 0 whatever the depth of the ball.
        const glm::vec3 at = marked->pos();
        VUnit* bomb = SpawnUnit(env->canvas(), UnitType::Bomb, 1, false, false);
        if (!bomb)
            return;
        bomb->object().setPosition({at.x, at.y, 0});
        model->units.emplace_back(bomb);
        bomb->Spawn();
    });
}

// Unlike MarkConnectedBallToBomb, this puts the bomb on the board at once, at the present place of
// the nearest member.
void PanelGame::ConvertConnectedBallToBomb(VUnit& unit, const GameModel::Units& units) {
    VUnit* target = NearestOther(unit, units);
    if (!target)
        return;
    const glm::vec3 at = target->pos();
    VUnit* bomb = SpawnUnit(env->canvas(), UnitType::Bomb, 1, false, false);
    if (!bomb)
        return;
    bomb->object().setPosition({at.x, at.y, 0});
    // For 0.3 seconds the bomb is not ready and its body is kinematic, so physics does not push it
    // about. Both are undone together, and only if the same bomb is still held in the same stage.
    bomb->setIsReady(false);
    if (auto* body = bomb->body())
        body->setIsKinematic(true);
    model->units.emplace_back(bomb);
    const Held held = Hold(*bomb);
    Tavik::TaskUtil::DelayCall(0.3f, engine::Callback<>(this, [this, held] {
                                   if (VUnit* b = StillHeld(held)) {
                                       if (auto* body = b->body())
                                           body->setIsKinematic(false);
                                       b->setIsReady(true);
                                   }
                               }));
}

// --- Removal -------------------------------------------------------------------------------------------------

void PanelGame::RemoveConnected(const GameModel::Units& units, const std::vector<engine::Ref<UnitBallJoint>>& joints) {
    GameModel::Units sideEffected;
    for (const auto& member : units) {
        VUnit* u = member.TryGet();
        if (!u)
            continue;
        // Stones and minions are removed without hitting what lies around them. For other kinds
        // the neighbours are collected before this piece is killed and released, while its place
        // is still valid.
        if (u->type() != UnitType::Stone && u->type() != UnitType::Minion) {
            GameModel::Units near = model->FindNeighborUnits(model->units, *u, env->explodeDistanceMax());
            sideEffected.insert(sideEffected.end(), near.begin(), near.end());
        }
        KillUnit(*u);
        ReleaseUnit(*u);
    }
    for (const auto& joint : joints)
        if (joint)
            joint->Release(false);
    std::vector<Held> hit;
    for (const auto& member : sideEffected) {
        VUnit* u = member.TryGet();
        // This runs after the whole list has been killed, so members that were neighbours of each
        // other are already marked and drop out. What remains are the pieces outside the group.
        if (!u || u->willRemove())
            continue;
        // A piece beside several removed ones is found several times, but must be hit once: a
        // second hit would kill a frozen stone right after its ice broke.
        if (std::none_of(hit.begin(), hit.end(), [u](const Held& h) { return h.unit.TryGet() == u; }))
            hit.push_back(Hold(*u));
    }
    if (!hit.empty()) {
        // The hit comes 0.15 seconds later and is counted in sideEffects until then. The early
        // return leaves waitRemoveConnectUnits as it is; only a removal that hits no neighbour
        // enables the pieces and clears it.
        ++sideEffects;
        const int stage = serial;
        Tavik::TaskUtil::DelayCall(0.15f, engine::Callback<>(this, [this, hit, stage] { HitNeighbours(hit, stage); }));
        return;
    }
    for (const auto& u : model->units)
        if (u)
            u->setIsEnabled(true);
    waitRemoveConnectUnits = false;
}

void PanelGame::HitNeighbours(std::vector<Held> units, int stage) {
    // The stage is tested before the counter is touched, so a late hit from an old stage cannot
    // take one off the count of the new one.
    if (stage != serial)
        return;
    sideEffects = std::max(0, sideEffects - 1);
    for (const Held& held : units) {
        VUnit* u = StillHeld(held);
        // Tested again for each piece, since a bomb earlier in this same loop may have marked it
        // by now.
        if (!u || u->willRemove())
            continue;
        // The marker goes first, so a frozen bomb loses its ice and does not blow up. Free bombs
        // explode, free stones are killed, and other unmarked pieces such as balls and coins are
        // left alone.
        if (u->behavior() == UnitBehaviorType::Freeze || u->behavior() == UnitBehaviorType::Anchor)
            ActKillUnit(*u);
        else if (u->type() == UnitType::Bomb)
            ActBomb(*u);
        else if (u->type() == UnitType::Stone)
            ActKillUnit(*u);
    }
}

void PanelGame::ReleaseUnit(VUnit& unit) {
    if (!IsPieceKind(unit.type())) {
        engine::Log::Warning("[TAVIK] PanelGame_Unit:: ReleaseUnit:: {unit}, ERROR");
        return;
    }
    const bool missionBall =
        unit.type() == UnitType::Ball && model->isBallMission() && unit.shape() == model->ballMissionShape();
    // Every key flies to the mission icon, but a ball only in a ball mission and only in the
    // wanted shape. The other pieces are released on the spot.
    if (missionBall || unit.type() == UnitType::Key) {
        FlyMission(unit);
        return;
    }
    unit.Release({});
}

// Runs in two legs: the piece is released first, and its callback sends a projectile to the icon.
// Progress is counted only when that lands. Without a mission icon the last known missionIconPos
// is used.
void PanelGame::FlyMission(VUnit& unit) {
    if (WidgetMission* mission = widMission.TryGet())
        if (engine::Object* icon = mission->pivotIcon())
            missionIconPos = UiToWorld(*icon, unit.object());
    StartFlight();
    const int stage = serial;
    engine::Ref<VUnit> piece(&unit);
    // Kind and shape are copied before the release, because the callback may run when the piece
    // can no longer be asked.
    const UnitType type = unit.type();
    const int shape = unit.shape();
    unit.Release(engine::Callback<>(this, [this, piece, type, shape, stage] {
        const glm::vec3 from = piece ? piece->pos() : missionIconPos;
        const VfxProjectileType kind = type == UnitType::Ball ? VfxProjectileType::Ball : VfxProjectileType::Key;
        SpawnVfxEffect(kind, type == UnitType::Ball ? shape : 1, from, missionIconPos,
                       engine::Callback<>(this, [this, stage] {
                           EndFlight(stage);
                           // A flight of a finished stage counts nothing in the next one.
                           if (stage != serial)
                               return;
                           model->AttackObstacle(1);
                           UpdateMissionProgress();
                           CheckNextStage();
                       }));
    }));
}

// --- Effects -----------------------------------------------------------------------------------------------

void PanelGame::SpawnVfxEffect(VfxParticleType type, const glm::vec3& pos, int level, engine::Callback<> onFinished) {
    (void)onFinished;
    // The finish callback is not passed on for particles. Work that has to wait for an effect
    // belongs to the projectile overload below, which hands it over.
    env->SpawnVfxEffect(type, pos, level);
}

void PanelGame::SpawnVfxEffect(VfxProjectileType type, int shape, const glm::vec3& from, const glm::vec3& to,
                               engine::Callback<> onFinished) {
    env->SpawnVfxEffect(type, shape, from, to, std::move(onFinished));
}

void PanelGame::Shake(ShakeEffectType type, int level, bool useDelay) {
    env->Shake(type, level, useDelay);
}

glm::vec3 PanelGame::UiToWorld(const engine::Object& ui, const engine::Object& depthOf) const {
    engine::Camera* uiCamera = engine::Camera::FindForLayer(ui.layer());
    engine::Camera* world = engine::Camera::main();
    if (!uiCamera || !world)
        return ui.position();
    const glm::vec3 screen = uiCamera->WorldToScreenPoint(ui.position());
    // The screen point comes from the UI camera, but the depth from the world camera's view of
    // depthOf. The result therefore lies as deep as the piece and appears under the icon. Without
    // both cameras the raw UI position is returned.
    const float depth = world->WorldToScreenPoint(depthOf.position()).z;
    return world->ScreenToWorldPoint({screen.x, screen.y, depth});
}
