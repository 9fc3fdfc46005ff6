// The logging wrappers over jobs that give a value, and the wait for an animator's state.
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Job.h"
#include "foundation/task/AsyncJobExtension.h"
#include "foundation/task/RoutineUtil.h"
#include "foundation/task/Task.h"

namespace {

namespace jobs = Tavik::AsyncJobExtension;

// Takes a quarter second per step, one frame each at the fixture's rate, and then yields ten times
// the count: Count(2) gives 20 after half a second.
engine::Job<int> Count(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await engine::Seconds{0.25};
    co_return frames * 10;
}

engine::Job<int> Fails() {
    // Waits a frame first, so that the error arises on a later resumption, after the start has
    // been reported.
    co_await engine::NextFrame{};
    throw std::runtime_error("lost");
}

// The await returns even when the job has failed, so the result must be checked before it is read.
// The -1 marks a job without a value and cannot be mistaken for 20 or 40.
engine::Routine Await(engine::Job<int> job, std::vector<int>* results) {
    co_await job.Run();
    results->push_back(job.hasResult() ? job.result() : -1);
}

// The wait is borrowed through a pointer, so the caller must keep it alive until the routine has
// gone past it.
engine::Routine AwaitCondition(engine::CustomWait* wait, bool* done) {
    co_await *wait;
    *done = true;
}

class JobWaitTest : public EngineTest {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void Quarters(int n) { Frames(n, 0.25); }
};

TEST_F(JobWaitTest, TheWrappersPassAJobsValueOnAndReportAroundIt) {
    std::vector<std::string> heard;
    jobs::OnStartLog().Add([&](const std::string& m) { heard.push_back("start " + m); });
    jobs::OnFinishLog().Add([&](const std::string& m) { heard.push_back("finish " + m); });
    jobs::OnStartTimeLog().Add([&](const std::string& m) { heard.push_back("timed " + m); });
    double took = 0;
    jobs::OnFinishTimeLog().Add([&](const std::string&, std::chrono::duration<double> d) { took = d.count(); });

    std::vector<int> results;
    Tavik::Task first(Await(jobs::WithLog(Count(2), "two"), &results));
    Tavik::Task second(Await(jobs::WithTimeLog(Count(4), "four"), &results));
    Tavik::Task third(Await(jobs::WithLog(Fails(), "bad"), &results));
    Quarters(5);
    EXPECT_EQ(results, (std::vector<int>{-1, 20, 40}));  // in the order they end; the failed job has no value
    // Timed jobs report their start through a list of their own, and the failed job reports a
    // start but no finish.
    EXPECT_EQ(heard, (std::vector<std::string>{"start two", "timed four", "start bad", "finish two"}));
    // Four waits of 0.25 make exactly 1. The duration follows the simulated frames, so it does not
    // depend on how fast the test runs.
    EXPECT_DOUBLE_EQ(took, 1.0);
}

// Builds a controller whose first state plays a one-second clip and whose second has none. Clip
// and controller are registered by name, because the state and the animator refer to them that
// way.
std::shared_ptr<engine::AnimatorController> TwoStates() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Once";
    clip->length = 1;
    clip->curves.push_back({"", "", "position.x", engine::Curve::Line(0, 0, 1, 1)});
    engine::Clips::Add("Wait/Once", clip);
    auto c = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    layer.states.resize(2);
    layer.states[0].name = "Play";
    layer.states[0].clip = engine::ClipAsset("Wait/Once");
    layer.states[1].name = "Other";
    c->layers.push_back(layer);
    engine::Controllers::Add("Wait/Machine", c);
    return c;
}

TEST_F(JobWaitTest, WaitForAnimatorEndsWithAPassOrAChangeOfState) {
    TwoStates();
    auto& o = scene().CreateObject("animated");
    auto& animator = o.AddComponent<engine::Animator>(
        [](engine::Animator& a) { a.controller = engine::ControllerAsset("Wait/Machine"); });

    // The clip lasts one second: after three quarters the wait still holds, and the fourth
    // completes the pass.
    Tavik::RoutineUtil::WaitForAnimator pass(animator);
    bool done = false;
    Tavik::Task waiting(AwaitCondition(&pass, &done));
    Quarters(3);
    EXPECT_FALSE(done);
    Quarters(1);
    EXPECT_TRUE(done);

    // Restarts the state from its beginning, so that the finished pass cannot end the new wait.
    // After one quarter the switch to "Other" must be what ends it.
    animator.Play("Play", 0, 0);
    Tavik::RoutineUtil::WaitForAnimator change(animator, 0);
    done = false;
    Tavik::Task again(AwaitCondition(&change, &done));
    Quarters(1);
    animator.Play("Other");
    Quarters(1);
    EXPECT_TRUE(done);

    Tavik::RoutineUtil::WaitForAnimator gone(animator);
    done = false;
    Tavik::Task last(AwaitCondition(&gone, &done));
    // Destroying the animated object has to release the wait as well, or the routine would hang on
    // a state that can no longer change.
    engine::Destroy(o);
    Quarters(2);
    EXPECT_TRUE(done);
}

}  // namespace
