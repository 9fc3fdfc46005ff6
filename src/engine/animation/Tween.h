#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Tracked.h"

namespace engine {

class Sequence;
class TweenManager;

/// How a tween with several loops runs each loop after the first.
enum class LoopType {
    Restart = 0,      ///< from the start again
    Yoyo = 1,         ///< back and forth: every second loop runs backward
    Incremental = 2,  ///< each loop continues from where the last one ended (value tweens only)
};

/// Something that changes over time on the frame loop: a value tween, a path, a shake or a
/// sequence of them. Tweens are made by the functions of `Tweens`, start playing at once (after
/// their delay) and are killed when they complete, unless `SetAutoKill(false)`.
///
/// Keep an `engine::Ref<Tween>` to a tween you may want to kill or query later: it tests false
/// once the tween is killed, by completion or otherwise. A tween with a target (set by the object
/// tweens, or `SetTarget`) is killed quietly, without any callback, when that target is destroyed;
/// callbacks with an owner do nothing once that owner is gone.
///
/// Settings are meant for the frame in which the tween is made; they return the tween so that
/// they chain: `Tweens::Move(obj, to, 0.5f).SetEase(Ease::OutBack).OnComplete({this, &X::Done})`.
class Tween : public Tracked {
public:
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    ~Tween() override;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings -------------------------------------------------------------------------------

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);
    Tween& SetEase(Ease ease, float overshoot, float period);
    /// Eases by a curve over its own time span, its first key the start, its last the end.
    Tween& SetEase(Curve curve);
    /// Seconds to wait before the first start and before each `Restart` that includes it. A
    /// tween placed in a sequence has its delay turned into its place there.
    Tween& SetDelay(float seconds);
    /// `loops` runs in all; -1 runs for ever (in a sequence, an endless child counts once).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Runs on real time, which the time scale does not touch (also for its delay).
    Tween& SetRealtime(bool realtime = true);
    /// The tween dies, quietly, with this target.
    Tween& SetTarget(const Tracked& target);
    Tween& SetAutoKill(bool autoKill);
    /// Runs after every change of the tween's position.
    Tween& OnUpdate(Callback<> callback);
    /// Runs when the tween reaches the end of its direction of play: its end when played
    /// forward, its start when played backward (with `PlayBackwards`).
    Tween& OnComplete(Callback<> callback);

    // Control --------------------------------------------------------------------------------

    void Play();
    void Pause();
    /// Plays toward the end. Every such request ends in a completion, also one made at the end.
    void PlayForward();
    /// Plays toward the start, with no delay; reaching it completes the tween. A tween reversed
    /// at its start completes on its next update.
    void PlayBackwards();
    /// Back to the start and playing, waiting for the delay again when `includeDelay`.
    void Restart(bool includeDelay = true);
    /// Back to the start (applied to the target), paused. No callback runs.
    void Rewind();
    /// Jumps to the end of its direction of play (of the current loop, for a tween without end)
    /// and completes, running the callbacks that a sequence passes on the way.
    void Complete();
    /// Ends the tween now; with `complete`, completes it first. Harmless on a dead tween.
    void Kill(bool complete = false);

    // State ----------------------------------------------------------------------------------

    bool isPlaying() const { return IsAlive() && playing && !completed; }
    /// True once the delay has passed and the tween has applied itself for the first time.
    bool isStarted() const { return started; }
    /// One loop's length, or all loops' (`infinity` for endless loops).
    float duration(bool includeLoops = true) const;
    /// Seconds played, within the current loop or over all loops.
    float elapsed(bool includeLoops = true) const;
    int loops() const { return loopCount; }
    float delay() const { return delaySeconds; }
    bool realtime() const { return useRealtime; }
    /// The target's identity (valid for comparison after it died), or empty.
    const Ref<Tracked>& target() const { return targetRef; }
    /// The sequence that owns this tween, if any. It drives the tween: play controls of a child
    /// do nothing.
    Sequence* parent() const { return owner; }

protected:
    explicit Tween(float duration);

    /// Runs once, when the tween first reaches its start: value tweens read their start here.
    virtual void Startup() {}
    /// Brings the tween from `from` to `to` (seconds over all loops), moving in `direction`
    /// (+1 or -1). `inclusive` asks that something placed exactly at `from` counts as passed.
    /// The default applies the eased value at `to` through `ApplyEased`.
    virtual void Render(float from, float to, int direction, bool inclusive, bool callbacks);
    /// Applies the eased fraction `eased` of loop `loop` (0 first).
    virtual void ApplyEased(float eased, int loop) {
        (void)eased;
        (void)loop;
    }
    virtual void OnKilled() {}

    void setDuration(float seconds) { loopDuration = seconds; }
    LoopType loopType() const { return loopKind; }
    float EaseAt(float fraction) const;
    /// Moves to `full` seconds over all loops, as its owner (the manager or a sequence) asks.
    /// Arriving at the end of `direction` completes the tween when `finish`.
    void MoveTo(float full, int direction, bool callbacks, bool finish = true);
    /// True when the tween has a target and that target is gone.
    bool TargetLost() const { return hasTarget && !targetRef; }

private:
    friend class TweenManager;
    friend class Sequence;

    void Update(float unscaledDelta, float scaledDelta);
    void Finish(bool callbacks, int direction);
    void KillNow();
    float total() const;

    float loopDuration = 0;
    int loopCount = 1;
    LoopType loopKind = LoopType::Restart;
    float delaySeconds = 0;
    float delayElapsed = 0;
    bool delayDone = false;
    float full = 0;
    bool playing = true;
    bool backwards = false;
    bool started = false;
    bool completed = false;
    bool freshStart = true;  // the next forward move counts what sits at 0 as passed
    bool autoKill = true;
    bool useRealtime = false;
    bool hasTarget = false;
    Ref<Tracked> targetRef;
    Ease ease = Ease::Unset;
    EaseShape shape;
    std::optional<Curve> curve;
    Callback<> onUpdate;
    Callback<> onComplete;
    Sequence* owner = nullptr;
};

}  // namespace engine
