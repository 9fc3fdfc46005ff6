/*
 * Drives tasks with frames of a quarter second, a step that binary floating point holds exactly,
 * so each wait ends on a known frame. A Task starts its routine when constructed and runs it up to
 * the first wait. Its Finished event carries true after Stop and false after a normal end, and the
 * tests record these flags through Watch. The later tests cover wait conditions and the logging
 * wrappers around routines.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/core/Time.h"
#include "foundation/task/AsyncJobExtension.h"
#include "foundation/task/RoutineUtil.h"
#include "foundation/task/Task.h"
#include "foundation/task/TaskUtil.h"

namespace {

using Tavik::Task;
using Tavik::TaskUtil::DelayCall;

class TaskTest : public EngineTest {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    // Frames of a quarter second.
    void Quarters(int n) { Frames(n, 0.25); }

    int calls = 0;
    std::vector<bool> finished;
    engine::Callback<> count{[this] { ++calls; }};
    void Watch(Task& task) {
        task.Finished().Add([this](bool manual) { finished.push_back(manual); });
    }
};

TEST_F(TaskTest, DelayCallFiresOnceAfterItsTime) {
    Task task = DelayCall(1, count);
    Watch(task);
    // Three frames make 0.75 of the one second, so nothing fires yet; the fourth completes it. The
    // eight frames further down would expose a second call.
    Quarters(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(task.Running());
    Quarters(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(task.Running());
    EXPECT_EQ(finished, std::vector<bool>{false});
    Quarters(8);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(TaskTest, GameTimeStopsWithTheTimeScaleRealTimeDoesNot) {
    engine::Time::setTimeScale(0);
    DelayCall(1, count);
    // The third argument selects time that ignores the scale. With the scale at 0, the first
    // call's clock stands still, so the single count must come from this one.
    Task real = DelayCall(1, count, true);
    Quarters(8);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(real.Running());
}

TEST_F(TaskTest, StopCancelsAndReportsWhenTheWaitEnds) {
    Task task = DelayCall(5, count);
    Watch(task);
    Quarters(4);
    task.Stop();
    EXPECT_FALSE(task.Running());
    // Stop clears Running at once, but the routine still sits in its five-second wait. One second
    // had passed before and these frames bring it to four; the next four reach five, and then the
    // manual finish is reported without the callback.
    Quarters(12);
    EXPECT_TRUE(finished.empty()) << "the pending wait has not ended yet";
    Quarters(4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(finished, std::vector<bool>{true});
    task.Stop();  // already finished: flags only
    EXPECT_EQ(finished.size(), 1u);
}

// Has no end of its own, so a test must stop it. The count rises before each wait, which makes it
// one more than the number of resumptions.
engine::Routine Steps(int* steps) {
    for (;;) {
        ++*steps;
        co_await engine::Seconds{0.5};
    }
}

TEST_F(TaskTest, PauseHoldsAtTheNextResumption) {
    int steps = 0;
    Task task(Steps(&steps));
    Watch(task);
    EXPECT_EQ(steps, 1);  // the first step runs at once
    Quarters(1);
    task.Pause();
    // The half-second wait runs out during the pause, but the routine is held back, so a single
    // frame after Unpause is enough for the second step.
    Quarters(6);
    EXPECT_EQ(steps, 1) << "the wait completed, then the routine stayed";
    EXPECT_TRUE(task.Paused());
    task.Unpause();
    Quarters(1);
    EXPECT_EQ(steps, 2);
    task.Pause();
    Quarters(4);
    // Stopping works on a paused task without unpausing it: one frame later the manual finish is
    // reported, and no further step has run.
    task.Stop();
    Quarters(1);
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(steps, 2);
}

TEST_F(TaskTest, SurvivesASceneLoad) {
    Task task = DelayCall(1, count);
    // The pending call is not tied to the scene in which it was started.
    engine.LoadSceneNow("Next");
    Quarters(4);
    EXPECT_EQ(calls, 1);
}

engine::Routine Fails() {
    co_await engine::NextFrame{};
    throw std::runtime_error("broken");
}

TEST_F(TaskTest, ARoutineThatThrowsEndsTheTaskWithoutFinished) {
    Task task(Fails());
    Watch(task);
    const int errors = engine::Log::ErrorCount();
    Quarters(2);
    // An exception ends the task and logs one error, but Finished stays silent, so cleanup that
    // must also follow a failure cannot rely on that event.
    EXPECT_FALSE(task.Running());
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
}

engine::Routine AwaitCondition(engine::CustomWait* wait, bool* done) {
    co_await *wait;
    *done = true;
}

TEST_F(TaskTest, WaitConditions) {
    int produced = 0;
    std::vector<int> asked;
    Tavik::RoutineUtil::WaitForFunc<int> until3(
        [&](int n) {
            // The predicate returns true to go on waiting. It sees one new value per check: 1 and
            // 2 continue, 3 ends the wait, and the remaining frames ask nothing more.
            asked.push_back(n);
            return n < 3;
        },
        [&] { return ++produced; });
    bool done = false;
    Task first(AwaitCondition(&until3, &done));
    Quarters(5);
    EXPECT_TRUE(done);
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));

    std::vector<float> shares;
    Tavik::RoutineUtil::ExecuteForSeconds spread(1, engine::Callback<float>([&](float s) { shares.push_back(s); }));
    done = false;
    Quarters(1);  // so that the wait begins in a frame of a quarter second
    Task second(AwaitCondition(&spread, &done));
    Quarters(6);
    EXPECT_TRUE(done);
    // Each share is the elapsed part of the one second. Both ends are included, so four quarter
    // steps give five calls, from 0 to exactly 1.
    EXPECT_EQ(shares, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));

    auto& target = scene().CreateObject("target");
    // The tracked reference lets the wait notice that the object is gone. It holds for two frames
    // while the target lives and ends after Destroy.
    Tavik::RoutineUtil::WaitForNull gone{engine::Ref<engine::Tracked>(&target)};
    done = false;
    Task third(AwaitCondition(&gone, &done));
    Quarters(2);
    EXPECT_FALSE(done);
    engine::Destroy(target);
    Quarters(2);
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, JobWrappersReportStartAndFinish) {
    std::vector<std::string> heard;
    Tavik::AsyncJobExtension::OnStartLog().Add([&](const std::string& m) { heard.push_back("start " + m); });
    Tavik::AsyncJobExtension::OnFinishLog().Add([&](const std::string& m) { heard.push_back("finish " + m); });
    double took = 0;
    Tavik::AsyncJobExtension::OnFinishTimeLog().Add(
        [&](const std::string&, std::chrono::duration<double> d) { took = d.count(); });
    // These tasks are temporaries, dropped at the end of the statement, yet their routines run on:
    // both callbacks are counted below.
    Task(Tavik::AsyncJobExtension::WithLog(Tavik::TaskUtil::WaitTime(0.5f, count), "load"));
    Task(Tavik::AsyncJobExtension::WithTimeLog(Tavik::TaskUtil::WaitRealtime(1, count), "slow"));
    Task(Tavik::AsyncJobExtension::WithLog(Fails(), "bad"));
    Quarters(5);
    // The timed routine is absent because its start and finish go to the separate timed lists, and
    // the failing one leaves a start without a finish.
    EXPECT_EQ(heard, (std::vector<std::string>{"start load", "start bad", "finish load"}));
    EXPECT_EQ(calls, 2);
    EXPECT_DOUBLE_EQ(took, 1.0);
}

}  // namespace
