#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Routine.h"

namespace engine {

/// A routine that ends with a value: write it as a function returning `Job<T>` that awaits what a
/// routine awaits and ends with `co_return value;`. It does nothing until driven: start `Run()` as
/// a routine (or await it in one), or step it by hand as the routine runner would. Copies are
/// handles on the same job; drive it from one place only.
///
///     engine::Job<int> CountDown(int from) {
///         co_await engine::Seconds{1};
///         co_return from - 1;
///     }
///     auto job = CountDown(3);
///     co_await job.Run();   // in a routine
///     int left = job.result();
template <class T>
class Job {
public:
    /// Suspends the job at a wait and answers how the wait ended.
    struct Awaiter {
        explicit Awaiter(Routine::promise_type& waits) : waits(waits) {}
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        bool await_resume() const noexcept { return waits.completed; }
        Routine::promise_type& waits;
    };

    struct promise_type {
        Routine::promise_type waits;  // builds the waits as a routine does, and keeps how they ended
        std::optional<T> value;

        Job get_return_object() { return Job(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        template <class V>
        void return_value(V&& v) {
            value.emplace(std::forward<V>(v));
        }
        void unhandled_exception() { waits.error = std::current_exception(); }

        template <class W>
        Awaiter await_transform(W&& wait) {
            (void)waits.await_transform(std::forward<W>(wait));
            return Awaiter(waits);
        }
    };

    /// Resumes the job up to its next wait: true when it stopped at one (read it with
    /// `pending`), false once it has ended. Its exception is thrown from here, once.
    bool Step() {
        auto h = state->handle;
        if (!h || h.done())
            return false;
        h.resume();
        if (auto error = std::exchange(h.promise().waits.error, nullptr))
            std::rethrow_exception(error);
        return !h.done();
    }
    const Wait& pending() const { return state->handle.promise().waits.pending; }
    /// How the last wait ended (false: a delay was cancelled), before the next `Step`.
    void SetCompleted(bool completed) { state->handle.promise().waits.completed = completed; }

    bool done() const { return state->handle.done(); }
    /// Whether it has returned its value (a job that failed never does).
    bool hasResult() const { return state->handle.promise().value.has_value(); }
    /// The value it returned; throws `std::logic_error` while it has none.
    const T& result() const {
        if (!hasResult())
            throw std::logic_error("the job has no result yet");
        return *state->handle.promise().value;
    }

    /// A routine that drives the job to its end, honouring each of its waits. A failure of the
    /// job ends that routine as any routine's failure does.
    Routine Run() const { return Drive(*this); }

private:
    struct State {
        std::coroutine_handle<promise_type> handle;
        ~State() {
            if (handle)
                handle.destroy();
        }
    };

    explicit Job(std::coroutine_handle<promise_type> h) : state(std::make_shared<State>()) { state->handle = h; }

    static Routine Drive(Job job) {
        while (job.Step()) {
            const Wait wait = job.pending();
            const bool completed = co_await wait;
            job.SetCompleted(completed);
        }
    }

    std::shared_ptr<State> state;
};

}  // namespace engine
