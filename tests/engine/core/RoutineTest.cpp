/*
 * Checks what wakes a waiting routine: the next frame, scaled or real time, the end of the frame,
 * another routine's end, a cancel, or a condition set by the test. Host does nothing but give
 * routines a component to run on. The tests drive time with Frames and then look at variables that
 * the routines write through pointers; those live in the test body and must outlast the routines'
 * last step.
 */
#include "EngineFixture.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct Host : Component {};

Routine Steps(std::vector<std::string>* log) {
    log->push_back("start");
    co_await NextFrame{};
    log->push_back("frame");
    co_await Seconds{0.5};
    log->push_back("half");
    co_await EndOfFrame{};
    log->push_back("end");
}

TEST_F(EngineTest, RoutineRunsFirstStepAtOnceThenFollowsItsWaits) {
    std::vector<std::string> log;
    Host& host = scene().CreateObject("h").AddComponent<Host>();
    RoutineHandle h = host.StartRoutine(Steps(&log));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    Frames(1);
    EXPECT_EQ(log.back(), "frame");
    // Half a second takes thirty frames here, which puts a frame at about a sixtieth of a second:
    // 29 leave the wait open and one more ends it.
    Frames(29);
    EXPECT_EQ(log.back(), "frame");
    Frames(1);
    EXPECT_EQ(log.back(), "end") << "a wait for the end of the frame resumes in the frame it began";
    EXPECT_FALSE(h.IsRunning());
}

Routine Scaled(bool* done) {
    co_await Seconds{0.1};
    *done = true;
}
Routine Real(bool* done) {
    co_await RealSeconds{0.1};
    *done = true;
}

TEST_F(EngineTest, ScaledWaitsStopWithTheTimeScaleAndRealOnesDoNot) {
    Host& host = scene().CreateObject("h").AddComponent<Host>();
    bool scaled = false, real = false;
    Time::setTimeScale(0);
    host.StartRoutine(Scaled(&scaled));
    host.StartRoutine(Real(&real));
    Frames(20);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    // The time scale is static state and does not belong to the scene, so it is put back for
    // whatever runs next.
    Time::setTimeScale(1);
}

Routine Child(int* n) {
    co_await NextFrame{};
    ++*n;
}
Routine Parent(int* n, bool* after) {
    // Reading n after the await proves the order: it is 1 only if Child has already run to its
    // end.
    co_await Child(n);
    *after = *n == 1;
}

TEST_F(EngineTest, AwaitingARoutineWaitsForItsEnd) {
    Host& host = scene().CreateObject("h").AddComponent<Host>();
    int n = 0;
    bool after = false;
    host.StartRoutine(Parent(&n, &after));
    Frames(3);
    EXPECT_TRUE(after);
}

Routine Cancellable(std::shared_ptr<const bool> token, int* result) {
    // The await gives true when the delay ran out and false when it was cancelled. They are stored
    // as 1 and 2 because 0 stands for a routine that has not got this far.
    const bool completed = co_await Delay{10, token};
    *result = completed ? 1 : 2;
}

TEST_F(EngineTest, DelaysCanBeCancelledAndRoutinesDieWithTheirObject) {
    Object& o = scene().CreateObject("h");
    Host& host = o.AddComponent<Host>();
    CancelSource cancel;
    int result = 0;
    host.StartRoutine(Cancellable(cancel.token(), &result));
    Frames(2);
    cancel.Cancel();
    Frames(1);
    EXPECT_EQ(result, 2);

    std::vector<std::string> log;
    RoutineHandle h = host.StartRoutine(Steps(&log));
    o.setActive(false);
    EXPECT_FALSE(h.IsRunning()) << "deactivating the object ends its routines";
}

Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

TEST_F(EngineTest, ARoutineThatThrowsIsLoggedAndEnds) {
    Log::SetEcho(false);
    Host& host = scene().CreateObject("h").AddComponent<Host>();
    RoutineHandle h = host.StartRoutine(Throws());
    const int errors = Log::ErrorCount();
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

// Holds only a flag that is asked for again and again, with no record of who waits, so one gate
// can hold back three routines. They await the object itself and not a copy, so it must outlive
// their wait.
struct SharedGate : CustomWait {
    bool open = false;
    bool KeepWaiting() override { return !open; }
};

Routine Gate(SharedGate* gate, int* n) {
    co_await *gate;
    ++*n;
}

TEST_F(EngineTest, OneWaitObjectServesManyRoutines) {
    Host& host = scene().CreateObject("h").AddComponent<Host>();
    SharedGate gate;
    int n = 0;
    for (int i = 0; i < 3; ++i)
        host.StartRoutine(Gate(&gate, &n));
    Frames(2);
    EXPECT_EQ(n, 0);
    gate.open = true;
    Frames(1);
    EXPECT_EQ(n, 3);
}

}  // namespace
