#pragma once

#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Tracked.h"

/// Shared waits for routines, and wait conditions that a routine awaits by reference
/// (`co_await condition;`), asked once at the wait and then once a frame.
namespace Tavik::RoutineUtil {

inline const engine::EndOfFrame waitForEndOfFrame{};
inline const engine::Seconds waitForMilliseconds50{0.05};
inline const engine::Seconds waitForMilliseconds100{0.1};
inline const engine::Seconds waitForMilliseconds500{0.5};
inline const engine::RealSeconds waitForMilliseconds50RT{0.05};
inline const engine::RealSeconds waitForMilliseconds100RT{0.1};
inline const engine::RealSeconds waitForMilliseconds500RT{0.5};

/// Waits while the target lives.
class WaitForNull : public engine::CustomWait {
public:
    explicit WaitForNull(engine::Ref<engine::Tracked> target) : target(std::move(target)) {}
    bool KeepWaiting() override { return static_cast<bool>(target); }

private:
    engine::Ref<engine::Tracked> target;
};

/// Waits while the target is empty or destroyed. The handle given here is the one watched: an
/// empty one waits for ever.
class WaitForNotNull : public engine::CustomWait {
public:
    explicit WaitForNotNull(engine::Ref<engine::Tracked> target) : target(std::move(target)) {}
    bool KeepWaiting() override { return !target; }

private:
    engine::Ref<engine::Tracked> target;
};

/// Waits while the animator's layer stays in the state it was in when the wait was made and that
/// state has not yet played one whole pass (normalised time below 1): a change of state, or the
/// end of one play, ends it. A destroyed animator ends it too.
class WaitForAnimator : public engine::CustomWait {
public:
    explicit WaitForAnimator(engine::Animator& animator, int layerNo = 0)
        : animator(&animator),
          lastStateHash(animator.GetCurrentAnimatorStateInfo(layerNo).fullPathHash),
          layerNo(layerNo) {}

    bool KeepWaiting() override {
        engine::Animator* a = animator.TryGet();
        if (!a)
            return false;
        const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(layerNo);
        return info.fullPathHash == lastStateHash && info.normalizedTime < 1.0f;
    }

private:
    engine::Ref<engine::Animator> animator;
    int lastStateHash;
    int layerNo;
};

/// Waits while `keepWaitingFunc` answers true for the values of the producers, which are asked
/// anew, in order, at every test: `WaitForFunc<int>(keep, count)`. Without producers it asks
/// `keepWaitingFunc()` alone.
template <class... P>
class WaitForFunc : public engine::CustomWait {
public:
    explicit WaitForFunc(std::function<bool(P...)> keepWaitingFunc, std::function<P()>... producers)
        : keepWaitingFunc(std::move(keepWaitingFunc)), producers(std::move(producers)...) {}

    bool KeepWaiting() override { return Ask(std::index_sequence_for<P...>{}); }

private:
    template <std::size_t... I>
    bool Ask(std::index_sequence<I...>) {
        // Braces fix the order in which the producers are asked.
        std::tuple<P...> values{std::get<I>(producers)()...};
        return std::apply(keepWaitingFunc, std::move(values));
    }

    std::function<bool(P...)> keepWaitingFunc;
    std::tuple<std::function<P()>...> producers;
};
template <class F>
WaitForFunc(F) -> WaitForFunc<>;

/// Calls `handle` once a frame with the share of `duration` that has passed in game time, from 0 to
/// exactly 1, and ends at the frame that passed 1.
class ExecuteForSeconds : public engine::CustomWait {
public:
    /// A duration that is not positive throws `std::invalid_argument`.
    ExecuteForSeconds(float duration, engine::Callback<float> handle) : handle(std::move(handle)) { Reset(duration); }

    bool KeepWaiting() override {
        const float share = elapsed / duration;
        handle(share < 0 ? 0.0f : share > 1 ? 1.0f : share);
        const float before = elapsed;
        elapsed += engine::Time::deltaTime();
        return before < duration;
    }

    void Reset() override { elapsed = 0; }
    void Reset(float newDuration) {
        if (!(newDuration > 0))
            throw std::invalid_argument("ExecuteForSeconds needs a positive duration");
        duration = newDuration;
        Reset();
    }
    void Reset(engine::Callback<float> newHandle) {
        handle = std::move(newHandle);
        Reset();
    }
    void Reset(float newDuration, engine::Callback<float> newHandle) {
        Reset(newDuration);
        handle = std::move(newHandle);
    }

private:
    engine::Callback<float> handle;
    float elapsed = 0;
    float duration = 1;
};

}  // namespace Tavik::RoutineUtil
