/*
 * Builds a time line of tweens and callbacks, then plays it by cutting each move of the play head
 * into pieces that lie within one loop. The adding methods end in AddItem, which keeps `items`
 * sorted by start time; Place first takes the tween out of the manager's list, so the sequence
 * owns it. During play, Tween::MoveTo calls Render, which converts sequence time to loop time,
 * mirrored for yoyo, and RunLocal passes it on to the children's own MoveTo. `childLoop` remembers
 * which loop the children are set up for.
 */
#include "engine/animation/Sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/TweenManager.h"

namespace engine {
namespace {
// A frame that passes more loops than this jumps over the ones between.
constexpr int maxLoopsPerMove = 8;
}  // namespace

void Sequence::CheckBuildable() const {
    if (!IsAlive())
        throw std::logic_error("a killed sequence cannot be built on");
    if (isStarted())
        throw std::logic_error("a sequence cannot change once it has started");
}

Sequence& Sequence::Append(Tween& tween) {
    Place(end, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Place(lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween& tween) {
    Place(std::max(0.0f, time), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckBuildable();
    // Set before `end` grows, so a Join after the interval starts together with it: with `end` at
    // 2 and 1 second added, it starts at 2.
    lastStart = end;
    end += std::max(0.0f, seconds);
    setDuration(end);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback<> callback) {
    PlaceCallback(end, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, Callback<> callback) {
    PlaceCallback(std::max(0.0f, time), std::move(callback));
    return *this;
}

void Sequence::Place(float time, Tween& tween) {
    CheckBuildable();
    if (&tween == this)
        throw std::logic_error("a sequence cannot contain itself");
    if (!tween.IsAlive() || tween.parent() || tween.isStarted())
        throw std::logic_error("only a new, unstarted tween can join a sequence");
    // Ownership moves only after the checks above, so a refused tween stays where it was.
    std::unique_ptr<Tween> owned = AnimationSystem::Get().tweens().Release(tween);
    if (!owned)
        throw std::logic_error("the tween is not one of the running tweens");
    owned->owner = this;
    owned->playing = true;
    // An endless child would have no finite length to place, so it is cut to one loop.
    owned->backwards = false;
    if (owned->loopCount < 0)
        owned->loopCount = 1;
    Item item;
    // Appended at 2 with a delay of 0.5 and a length of 1, a tween runs from 2.5 to 3.5, while a
    // later Join still starts at 2.
    item.start = time + owned->delaySeconds;
    owned->delaySeconds = 0;
    owned->delayDone = true;
    // Read once, so loops must be set before the tween joins.
    item.length = owned->total();
    item.tween = std::move(owned);
    lastStart = time;
    AddItem(std::move(item));
}

void Sequence::PlaceCallback(float time, Callback<> callback) {
    CheckBuildable();
    Item item;
    item.start = time;
    item.callback = std::move(callback);
    lastStart = time;
    AddItem(std::move(item));
}

void Sequence::AddItem(Item item) {
    end = std::max(end, item.start + item.length);
    setDuration(end);
    // upper_bound puts a new item behind those with the same start, which keeps them in the order
    // they were added.
    auto at = std::upper_bound(items.begin(), items.end(), item.start,
                               [](float t, const Item& other) { return t < other.start; });
    items.insert(at, std::move(item));
}

// A time on a boundary belongs to the loop about to be played. With d = 2 and `at` = 4, forward
// gives loop 2 and backward gives loop 1. Needs a duration above 0.
int Sequence::LoopOf(float at, int direction) const {
    const float d = duration(false);
    int loop = direction > 0 ? static_cast<int>(std::floor(at / d)) : static_cast<int>(std::ceil(at / d)) - 1;
    if (loops() >= 0)
        loop = std::min(loop, loops() - 1);
    return std::max(loop, 0);
}

void Sequence::EnterLoop(int loop, int direction) {
    // Silently brings every child to the edge at which the loop is entered, so that a restart
    // shows the start values again and no callback runs for the jump.
    const float d = duration(false);
    const bool mirrored = loopType() == LoopType::Yoyo && loop % 2 == 1;
    const bool atStart = (direction > 0) != mirrored;
    // Going to the start walks the items in reverse, so where several children move the same
    // thing, the earliest one writes last and its start value shows.
    if (atStart)
        RunLocal(d, 0, -1, false, false);
    else
        RunLocal(0, d, 1, false, false);
    childLoop = loop;
}

void Sequence::Render(float from, float to, int direction, bool inclusive, bool callbacks) {
    const float d = duration(false);
    // A sequence without length has no loops to divide by; its items run once at time 0.
    if (d <= 0) {
        RunLocal(0, 0, direction, true, callbacks);
        return;
    }
    const bool yoyo = loopType() == LoopType::Yoyo;
    int loop = LoopOf(from, direction);
    // A move that stopped exactly on a boundary left the children in the old loop, so the next one
    // brings them over here.
    if (loop != childLoop) {
        EnterLoop(loop, direction);
        // In a restarted loop the entry edge is a new moment and its callbacks are due; at a yoyo
        // turn they already ran when the last loop reached it.
        inclusive = inclusive || !yoyo;
    }
    float at = from;
    int crossed = 0;
    while (IsAlive()) {
        const bool last = loops() >= 0 && loop == loops() - 1;
        const float boundary =
            direction > 0 ? (last ? to : d * static_cast<float>(loop + 1)) : d * static_cast<float>(loop);
        const float stop = direction > 0 ? std::min(to, boundary) : std::max(to, boundary);
        const float base = d * static_cast<float>(loop);
        float a = std::clamp(at - base, 0.0f, d);
        float b = std::clamp(stop - base, 0.0f, d);
        int localDirection = direction;
        // With d = 2, moving from 2 to 2.5 in yoyo loop 1 becomes local 2 to 1.5, played backward.
        if (yoyo && loop % 2 == 1) {
            a = d - a;
            b = d - b;
            localDirection = -direction;
        }
        RunLocal(a, b, localDirection, inclusive, callbacks);
        at = stop;
        if (direction > 0 ? at >= to : at <= to)
            break;
        loop += direction;
        // Callbacks in the loops jumped over do not run.
        if (++crossed >= maxLoopsPerMove) {
            loop = LoopOf(to, direction);
            at = direction > 0 ? d * static_cast<float>(loop) : d * static_cast<float>(loop + 1);
        }
        if (!IsAlive())
            break;
        EnterLoop(loop, direction);
        inclusive = !yoyo;
    }
}

void Sequence::RunLocal(float from, float to, int direction, bool inclusive, bool callbacks) {
    const std::size_t n = items.size();
    for (std::size_t k = 0; k < n && IsAlive() && !TargetLost(); ++k) {
        Item& item = items[direction > 0 ? k : n - 1 - k];
        const float s = item.start;
        const float e = s + item.length;
        if (!item.tween) {
            if (!callbacks)
                continue;
            // The starting edge is left out unless `inclusive`, so a callback at 1.0 runs in the
            // step 0.9 to 1.0 and not again in 1.0 to 1.1.
            const bool passed = direction > 0 ? ((s > from || (inclusive && s == from)) && s <= to)
                                              : ((s < from || (inclusive && s == from)) && s >= to);
            if (passed)
                item.callback();
            continue;
        }
        Tween& child = *item.tween;
        if (!child.IsAlive())
            continue;
        // A child the head has left behind is not touched again, so a later child can move the
        // same object freely. A step that passes a child whole clamps to its far edge and leaves
        // it at its final value.
        const bool touched = direction > 0 ? (to >= s && from <= e) : (from >= s && to <= e);
        if (touched)
            child.MoveTo(std::clamp(to - s, 0.0f, item.length), direction, callbacks);
    }
}

// The children left the manager's list when they joined, so their end has to come from here.
void Sequence::OnKilled() {
    for (auto& item : items)
        if (item.tween)
            item.tween->KillNow();
}

}  // namespace engine
