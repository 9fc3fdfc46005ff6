// Jobs: routines that end with a value.
#include <stdexcept>
#include <string>

#include "EngineFixture.h"
#include "engine/core/Job.h"

using namespace engine;

namespace {

// word is taken by value because the body runs on after the call has returned; a reference to the
// caller's temporary string would dangle at co_return.
Job<std::string> Spell(int frames, std::string word) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame{};
    co_return word + "!";
}

Job<int> Broken() {
    co_await NextFrame{};
    throw std::runtime_error("no luck");
}

Routine Collect(Job<std::string> job, std::string* out) {
    co_await job.Run();
    *out = job.result();
}

class Holder : public Component {};

TEST_F(EngineTest, AJobGivesItsValueOnceItHasRunThroughItsWaits) {
    Log::SetEcho(false);
    auto& holder = scene().CreateObject("holder").AddComponent<Holder>();
    std::string got;
    auto job = Spell(3, "done");
    EXPECT_FALSE(job.hasResult());
    EXPECT_THROW(job.result(), std::logic_error);
    // The first step runs at once and stops at the first of three waits, so the job is still open
    // after two frames and done after the third.
    holder.StartRoutine(Collect(job, &got));
    Frames(2);
    EXPECT_FALSE(job.done());
    Frames(1);
    EXPECT_TRUE(job.done());
    EXPECT_EQ(job.result(), "done!");  // copies share the job
    Frames(1);                         // the routine that awaited it goes on at the next frame
    EXPECT_EQ(got, "done!");

    auto broken = Broken();
    // Stepped by hand: the first Step reaches the wait and returns true, the second passes the
    // exception to the caller, and a further one returns false because the job is over.
    EXPECT_TRUE(broken.Step());
    EXPECT_THROW(broken.Step(), std::runtime_error);
    EXPECT_FALSE(broken.hasResult());
    EXPECT_FALSE(broken.Step());
}

}  // namespace
