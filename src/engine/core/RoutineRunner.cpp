/*
 * Runs routines step by step: Start takes the first step at once, and Tick or TickEndOfFrame takes
 * later ones when the current wait is over. Advance steps a routine and records its next wait,
 * which Ready judges on later ticks. Stopping only raises a flag; Compact drops the finished
 * states, and holds off while depth shows that a step or tick is under way.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    return state && !state->finished;
}

// The state stays listed until the next Compact. If the routine stops itself in mid-step, Advance
// sees the flag once Step returns and looks at no further wait.
void RoutineHandle::Stop() {
    if (state)
        state->finished = true;
}

RoutineHandle RoutineRunner::Start(Routine routine, Component* owner) {
    auto state = std::make_shared<detail::RoutineState>();
    state->routine = std::move(routine);
    state->owner = owner;
    if (owner)
        state->ownerLife = owner->lifeToken();
    running.push_back(state);
    ++depth;
    Advance(state);
    --depth;
    Compact();
    return RoutineHandle(state);
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto& s : running)
        if (s->owner == &owner)
            s->finished = true;
}

void RoutineRunner::Finish(detail::RoutineState& state) {
    state.finished = true;
}

void RoutineRunner::Advance(const std::shared_ptr<detail::RoutineState>& state) {
    state->resuming = true;
    for (;;) {
        bool more;
        try {
            more = state->routine.Step();
        } catch (...) {
            Log::Exception(std::current_exception(), "routine");
            Finish(*state);
            break;
        }
        if (state->finished)
            break;
        if (!more) {
            Finish(*state);
            break;
        }
        state->wait = state->routine.pending();
        // Stays valid through the nested Start below, which may reallocate the list of pointers
        // but not the states they point to.
        Wait& w = state->wait;
        bool resumeNow = false;
        switch (w.kind) {
            // A wait begun in frame 10 is ready from frame 11 on.
            case Wait::Kind::NextFrame: state->readyFrame = Time::frameCount() + 1; break;
            case Wait::Kind::EndOfFrame: endOfFrame.push_back(state); break;
            case Wait::Kind::Seconds: state->resumeAt = Time::time() + w.seconds; break;
            case Wait::Kind::RealSeconds: state->resumeAt = Time::realtimeSinceStartup() + w.seconds; break;
            case Wait::Kind::Custom:
            case Wait::Kind::While: resumeNow = Ready(*state); break;
            case Wait::Kind::Routine:
                // The child takes its first step here, and if that ends it, the parent goes on in
                // this same loop. Otherwise the child stands after the parent in the list, so when
                // it ends during one Tick, the parent resumes in the next.
                w.handle = Start(std::move(*w.routine), state->owner);
                w.routine.reset();
                resumeNow = !w.handle.IsRunning();
                break;
            case Wait::Kind::Handle: resumeNow = !w.handle.IsRunning(); break;
            case Wait::Kind::Delay:
                state->resumeAt = (w.realtime ? Time::realtimeSinceStartup() : Time::time()) + w.seconds;
                if (w.cancel && *w.cancel) {
                    state->routine.SetCompleted(false);
                    resumeNow = true;
                }
                break;
        }
        if (!resumeNow)
            break;
    }
    state->resuming = false;
}

bool RoutineRunner::Ready(detail::RoutineState& state) {
    Wait& w = state.wait;
    bool ready = false;
    switch (w.kind) {
        case Wait::Kind::NextFrame: ready = Time::frameCount() >= state.readyFrame; break;
        case Wait::Kind::EndOfFrame: ready = false; break;
        case Wait::Kind::Seconds: ready = Time::time() >= state.resumeAt; break;
        case Wait::Kind::RealSeconds: ready = Time::realtimeSinceStartup() >= state.resumeAt; break;
        case Wait::Kind::Custom: {
            // With no wait object there is nothing to wait for. If KeepWaiting throws, ready stays
            // false and the routine ends.
            CustomWait* c = w.custom ? w.custom : w.ownedCustom.get();
            try {
                ready = !c || !c->KeepWaiting();
            } catch (...) {
                Log::Exception(std::current_exception(), "routine wait");
                Finish(state);
            }
            break;
        }
        case Wait::Kind::While: try { ready = !w.keepWaiting || !w.keepWaiting();
            } catch (...) {
                Log::Exception(std::current_exception(), "routine wait");
                Finish(state);
            }
            break;
        case Wait::Kind::Routine:
        case Wait::Kind::Handle: ready = !w.handle.IsRunning(); break;
        case Wait::Kind::Delay:
            if (w.cancel && *w.cancel) {
                // Marks the delay as cut short; the early return skips SetCompleted(true) below.
                state.routine.SetCompleted(false);
                return true;
            }
            ready = (w.realtime ? Time::realtimeSinceStartup() : Time::time()) >= state.resumeAt;
            break;
    }
    if (ready)
        state.routine.SetCompleted(true);
    return ready && !state.finished;
}

namespace {
bool OwnerGone(const detail::RoutineState& s) {
    if (!s.owner)
        return false;
    // The token is read first, because the owner pointer may dangle once that life has ended. An
    // inactive owner ends the routine for good instead of pausing it.
    return !s.ownerLife->alive || !s.owner->object().activeInHierarchy();
}
}  // namespace

void RoutineRunner::Tick() {
    ++depth;
    // Routines started during this pass are appended past count and first looked at in the next
    // Tick.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineState* s = running[i].get();
        if (s->finished || s->resuming)
            continue;
        if (OwnerGone(*s)) {
            Finish(*s);
            continue;
        }
        if (s->wait.kind == Wait::Kind::EndOfFrame)
            continue;
        if (Ready(*s)) {
            // A copy of the pointer, because a step that starts a routine can reallocate the list
            // under a reference.
            auto keep = running[i];
            Advance(keep);
        }
    }
    --depth;
    Compact();
}

void RoutineRunner::TickEndOfFrame() {
    inEndOfFrame = true;
    // A routine that waits for the end of the frame again lands in the emptied endOfFrame, so it
    // resumes in the next call and not in this loop.
    scratch.swap(endOfFrame);
    ++depth;
    for (auto& s : scratch) {
        if (s->finished || s->wait.kind != Wait::Kind::EndOfFrame)
            continue;
        if (OwnerGone(*s)) {
            Finish(*s);
            continue;
        }
        s->routine.SetCompleted(true);
        Advance(s);
    }
    --depth;
    scratch.clear();
    inEndOfFrame = false;
    Compact();
}

void RoutineRunner::Compact() {
    if (depth > 0)
        return;
    // Frees the routine itself even when a handle still holds the state.
    for (auto& s : running)
        if (s->finished && !s->resuming)
            s->routine = Routine();
    std::erase_if(running, [](const auto& s) { return s->finished && !s->resuming; });
}

}  // namespace engine
