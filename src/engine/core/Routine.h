#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Routine;
class Component;
namespace detail {
struct RoutineState;
}

// The waits below have constructors on purpose: the compiler we build with destroys an aggregate
// temporary twice when it is the operand of `co_await`.

/// Resume on the next frame.
struct NextFrame {};
/// Resume at the end of this frame, after drawing. A wait begun while end-of-frame waits are being
/// resumed waits for the next frame's end.
struct EndOfFrame {};
/// Resume once this many seconds of scaled game time have passed (never while the time scale is 0).
struct Seconds {
    explicit Seconds(double seconds) : value(seconds) {}
    double value;
};
/// Resume once this many seconds of real time have passed.
struct RealSeconds {
    explicit RealSeconds(double seconds) : value(seconds) {}
    double value;
};
/// Keep waiting while the function answers true; asked once at the wait and then once a frame.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> test) : keepWaiting(std::move(test)) {}
    std::function<bool()> keepWaiting;
};
/// Keep waiting until the function answers true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> test) : done(std::move(test)) {}
    std::function<bool()> done;
};

/// A wait condition that a routine may await by reference; one object may be awaited by many
/// routines at once (the shared cached waits do so). `KeepWaiting` is asked once at the wait and
/// then once a frame until it answers false. `Reset` prepares it to be awaited again.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
    virtual void Reset() {}
};

/// Cancels the delays that hold its token.
class CancelSource {
public:
    CancelSource() : flag(std::make_shared<bool>(false)) {}
    void Cancel() { *flag = true; }
    bool IsCancelled() const { return *flag; }
    std::shared_ptr<const bool> token() const { return flag; }

private:
    std::shared_ptr<bool> flag;
};

/// An awaitable delay: `bool completed = co_await Delay{0.5, source.token()}`. It answers false,
/// at the first frame check after the cancel, when its token was cancelled.
struct Delay {
    explicit Delay(double seconds, std::shared_ptr<const bool> cancel = nullptr, bool realtime = false)
        : seconds(seconds), cancel(std::move(cancel)), realtime(realtime) {}
    double seconds;
    std::shared_ptr<const bool> cancel;
    bool realtime;
};

/// A handle on a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// True until the routine returns, fails, or is stopped.
    bool IsRunning() const;
    /// Ends the routine at once; it is not resumed again. Harmless when already ended.
    void Stop();
    bool operator==(const RoutineHandle& other) const { return state == other.state; }
    explicit operator bool() const { return state != nullptr; }

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : state(std::move(s)) {}
    std::shared_ptr<detail::RoutineState> state;
};

/// What a routine waits for when it suspends.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Custom, While, Routine, Handle, Delay };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    CustomWait* custom = nullptr;
    std::shared_ptr<CustomWait> ownedCustom;
    std::function<bool()> keepWaiting;
    std::shared_ptr<Routine> routine;
    RoutineHandle handle;
    std::shared_ptr<const bool> cancel;
    bool realtime = false;  // for a delay: counts real time
};

/// A C++20 coroutine that the engine resumes on its frame loop. Write one as a function returning
/// `Routine` that `co_await`s the waits above, a `CustomWait&`, a `RoutineHandle`, or another
/// `Routine` (which starts it and waits for its end). Arguments are taken by value; a lambda that
/// captures is never a routine, since its captures die before the routine does.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    template <class W>
    struct Awaiter {
        promise_type& promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) const noexcept {}
        bool await_resume() const noexcept { return promise.completed; }
    };

    struct promise_type {
        Wait pending;
        std::exception_ptr error;
        bool completed = true;  // the last wait ran to its end (false: a delay was cancelled)

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Operands are taken by reference: the compiler mishandles temporaries passed by value here.
        Awaiter<Wait> await_transform(const Wait& w) {
            pending = w;
            return {*this};
        }
        Awaiter<Wait> Suspend(Wait&& w) {
            pending = std::move(w);
            return {*this};
        }
        Awaiter<Wait> await_transform(NextFrame) { return Suspend(Wait{}); }
        Awaiter<Wait> await_transform(EndOfFrame) {
            Wait w;
            w.kind = Wait::Kind::EndOfFrame;
            return Suspend(std::move(w));
        }
        Awaiter<Wait> await_transform(Seconds s) {
            Wait w;
            w.kind = Wait::Kind::Seconds;
            w.seconds = s.value;
            return Suspend(std::move(w));
        }
        Awaiter<Wait> await_transform(RealSeconds s) {
            Wait w;
            w.kind = Wait::Kind::RealSeconds;
            w.seconds = s.value;
            return Suspend(std::move(w));
        }
        Awaiter<Wait> await_transform(const WaitWhile& c) {
            Wait w;
            w.kind = Wait::Kind::While;
            w.keepWaiting = c.keepWaiting;
            return Suspend(std::move(w));
        }
        Awaiter<Wait> await_transform(const WaitUntil& c) {
            Wait w;
            w.kind = Wait::Kind::While;
            w.keepWaiting = [done = c.done] { return !done(); };
            return Suspend(std::move(w));
        }
        Awaiter<Wait> await_transform(CustomWait& custom) {
            Wait w;
            w.kind = Wait::Kind::Custom;
            w.custom = &custom;
            return Suspend(std::move(w));
        }
        Awaiter<Wait> await_transform(const std::shared_ptr<CustomWait>& custom) {
            Wait w;
            w.kind = Wait::Kind::Custom;
            w.ownedCustom = custom;
            return Suspend(std::move(w));
        }
        Awaiter<Wait> await_transform(Routine&& routine) {
            Wait w;
            w.kind = Wait::Kind::Routine;
            w.routine = std::make_shared<Routine>(std::move(routine));
            return Suspend(std::move(w));
        }
        Awaiter<Wait> await_transform(const RoutineHandle& handle) {
            Wait w;
            w.kind = Wait::Kind::Handle;
            w.handle = handle;
            return Suspend(std::move(w));
        }
        Awaiter<Wait> await_transform(const Delay& d) {
            Wait w;
            w.kind = Wait::Kind::Delay;
            w.seconds = d.seconds;
            w.cancel = d.cancel;
            w.realtime = d.realtime;
            return Suspend(std::move(w));
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    /// Runs the routine up to its next wait. Returns true when it stopped at a wait (read it with
    /// `pending`), false when it has ended. An exception from the body is rethrown here once.
    bool Step();
    /// The wait the routine stopped at.
    const Wait& pending() const { return handle.promise().pending; }
    /// Tells the routine how its last wait ended, before the next `Step`.
    void SetCompleted(bool completed) { handle.promise().completed = completed; }
    bool done() const { return !handle || handle.done(); }
    explicit operator bool() const { return static_cast<bool>(handle); }

private:
    explicit Routine(Handle h) : handle(h) {}
    void Reset() {
        if (handle)
            handle.destroy();
        handle = {};
    }
    Handle handle;
};

inline bool Routine::Step() {
    if (!handle || handle.done())
        return false;
    handle.resume();
    if (auto error = std::exchange(handle.promise().error, nullptr))
        std::rethrow_exception(error);
    return !handle.done();
}

}  // namespace engine
