// The links drawn between touching balls of one grade, and the joint pass in which marked pieces
// leave the board.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/field/GameEnvironment.h"
#include "game/field/TemplatePool.h"
#include "game/field/UnitBallJoint.h"
#include "game/field/VUnit.h"
#include "game/screens/ingame/PanelGame.h"

// Gives two pieces one id whatever their order: hashes 7 and 3 produce the key with 3 in the upper
// half and 7 in the lower, for (a, b) and (b, a) alike. The casts to unsigned keep a negative hash
// from spreading its sign bits over the other half.
int PanelGame::PairId(const VUnit& a, const VUnit& b) {
    const std::int32_t low = std::min(a.hash(), b.hash()), high = std::max(a.hash(), b.hash());
    const std::uint64_t key = std::uint64_t(std::uint32_t(low)) << 32 | std::uint32_t(high);
    auto it = pairIds.find(key);
    if (it != pairIds.end())
        return it->second;
    // Ids run 1, 2, 3 without gaps until the map is cleared, which lets checkedPairs use them as
    // plain indices.
    const int id = static_cast<int>(pairIds.size()) + 1;
    pairIds.emplace(key, id);
    return id;
}

// Answers true the first time an id is seen in a pass and false afterwards. The caller must reset
// checkedPairs before each pass.
bool PanelGame::CheckPair(int pairId) {
    const auto at = static_cast<std::size_t>(pairId);
    // Grows to at least twice the old size: id 5 in a list of 4 gives max(6, 8) = 8 entries.
    if (at >= checkedPairs.size())
        checkedPairs.resize(std::max(at + 1, checkedPairs.size() * 2), false);
    if (checkedPairs[at])
        return false;
    checkedPairs[at] = true;
    return true;
}

UnitBallJoint* PanelGame::SpawnJoint(engine::Object* parent, int shape) {
    return TemplatePool::instance().SpawnJoint(shape, parent);
}

// Creates or moves the bar between two balls, and skips the work when neither the distance nor the
// end points have changed.
void PanelGame::UpdateLinks(VUnit& a, VUnit& b, int pairId) {
    const glm::vec3 pa = a.pos();
    const glm::vec3 pb = b.pos();
    const float d = glm::distance(pa, pb);
    // Distances are compared as whole ten-thousandths, so 0.52345 is kept as 5234 and tinier
    // changes may not register.
    const int q = static_cast<int>(std::floor(d * 10000));
    // An unchanged distance is not enough: a pair that slides or turns together keeps its distance,
    // and its bar must follow it.
    const auto [cached, fresh] = model->cachedJointDistances.try_emplace(pairId, q);
    engine::Ref<UnitBallJoint>& joint = model->cachedJoints[pairId];
    if (!fresh && cached->second == q && joint && joint->Spans(pa, pb))
        return;
    cached->second = q;
    if (!joint)
        joint = SpawnJoint(env->canvas(), a.shape());
    // The distance is already cached here, but the empty joint defeats the early return above, so
    // the next pass tries to spawn again.
    if (!joint)
        return;
    // The type is chosen from the gap between the balls in pixels. With 100 pixels to a unit and
    // balls of 100 pixels, a distance of 1.2 leaves a gap of 20.
    const int type = env->CalcJointType(d * env->TO_PXL() - static_cast<float>(env->unitPxlSize()));
    const auto& spans = env->unitSpansEx();
    // A type outside the table takes nothing off the length. In the same example, a span of 30
    // leaves 90 pixels, which is 0.9 units.
    const int span = type >= 0 && type < static_cast<int>(spans.size()) ? spans[static_cast<std::size_t>(type)] : 0;
    const float length = (d * env->TO_PXL() - static_cast<float>(span)) * env->TO_UNT();
    joint->UpdateLinks(a.shape(), type, pa, pb, length);
}

// Forgets the pair in both caches. A forced removal keeps the joint alive in removableUnitJoints,
// from where UpdateJoints passes it on to RemoveConnected; otherwise the joint is released here.
void PanelGame::RemoveJoint(int pairId, bool forceRemoveJoint) {
    model->cachedJointDistances.erase(pairId);
    auto it = model->cachedJoints.find(pairId);
    if (it == model->cachedJoints.end())
        return;
    if (UnitBallJoint* joint = it->second.TryGet()) {
        if (forceRemoveJoint)
            model->removableUnitJoints.emplace_back(joint);
        else
            joint->Release(true);
    }
    model->cachedJoints.erase(it);
}

// Refreshes the links between balls, then, if pieces are marked, takes them off the board and
// hands them with their joints to RemoveConnected.
void PanelGame::UpdateJoints() {
    GameModel& m = *model;
    const bool marks = !m.removableUnits.empty();
    // Emptied before the loop, so the list ends up holding just the joints that this pass removes
    // by force.
    if (marks)
        m.removableUnitJoints.clear();
    cachedRemovableUnits.clear();
    for (const auto& u : m.removableUnits)
        if (u)
            cachedRemovableUnits.insert(u.TryGet());
    std::fill(checkedPairs.begin(), checkedPairs.end(), false);
    targetUnits.clear();
    for (const auto& u : m.units)
        if (u && u->type() == UnitType::Ball)
            targetUnits.push_back(u);

    const int n = static_cast<int>(targetUnits.size());
    // The loops meet every pair from both sides and CheckPair lets the first through: with three
    // balls, i = 0 handles both its pairs, i = 1 one more, and i = 2 none.
    for (int i = 0; i < n; ++i) {
        for (int j = n - 1; j >= 0; --j) {
            if (j == i)
                continue;
            VUnit* a = targetUnits[static_cast<std::size_t>(i)].TryGet();
            VUnit* b = targetUnits[static_cast<std::size_t>(j)].TryGet();
            if (!a || !b)
                continue;
            const int id = PairId(*a, *b);
            if (!CheckPair(id))
                continue;
            if (!a->Equals(b))
                continue;
            if (a->canConnect() && b->canConnect() && a->isReady() && b->isReady() && !a->willRemove() &&
                !b->willRemove()) {
                // One marked ball is enough to pull the joint out, even when the two still touch.
                const bool force = marks && (cachedRemovableUnits.count(a) || cachedRemovableUnits.count(b));
                if (force || glm::distance(a->pos(), b->pos()) > env->unitDistanceMax())
                    RemoveJoint(id, force);
                else
                    UpdateLinks(*a, *b, id);
            } else {
                RemoveJoint(id, false);
            }
        }
    }

    if (marks) {
        waitRemoveConnectUnits = true;
        // Copies, because the model's lists are cleared below, before RemoveConnected receives
        // them.
        const GameModel::Units marked = m.removableUnits;
        const auto joints = m.removableUnitJoints;
        GameModel::Units remaining;
        for (const auto& u : m.units)
            if (u && std::find(marked.begin(), marked.end(), u) == marked.end())
                remaining.push_back(u);
        // Marked pieces leave model->units here, so later passes neither link them nor enable them
        // again.
        m.units = remaining;
        for (const auto& u : m.units) {
            u->setIsEnabled(false);
            u->ResetAllVelocity(false);
        }
        for (const auto& u : marked)
            if (u)
                u->setIsEnabled(false);
        // Cleared before RemoveConnected runs, so that marks added during that call would survive
        // for the next pass.
        m.removableUnits.clear();
        m.removableConnectedUnits.clear();
        m.removableUnitJoints.clear();
        RemoveConnected(marked, joints);
    } else if (waitRemoveConnectUnits) {
        // The first pass without marks wakes the board, and the flag keeps later passes from
        // repeating it.
        for (const auto& u : m.units)
            if (u)
                u->setIsEnabled(true);
        waitRemoveConnectUnits = false;
    }
}

// Keeps the links of the group in removableConnectedUnits up to date by distance alone; unlike
// UpdateJoints it checks neither grade nor readiness. It shares checkedPairs with that method,
// hence the reset.
void PanelGame::UpdateRemovableUnitJoints() {
    const GameModel::Units& group = model->removableConnectedUnits;
    if (group.empty())
        return;
    std::fill(checkedPairs.begin(), checkedPairs.end(), false);
    const int n = static_cast<int>(group.size());
    for (int i = 0; i < n; ++i) {
        for (int j = n - 1; j >= 0; --j) {
            if (j == i)
                continue;
            VUnit* a = group[static_cast<std::size_t>(i)].TryGet();
            VUnit* b = group[static_cast<std::size_t>(j)].TryGet();
            if (!a || !b)
                continue;
            const int id = PairId(*a, *b);
            if (!CheckPair(id))
                continue;
            if (glm::distance(a->pos(), b->pos()) > env->unitDistanceMax())
                RemoveJoint(id, false);
            else
                UpdateLinks(*a, *b, id);
        }
    }
}
