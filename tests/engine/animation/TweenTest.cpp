/*
 * Steps an engine frame by frame and checks where tweens, sequences, paths and shakes put their
 * objects and which callbacks they run. The fixture gives tests short frames, named objects and
 * callbacks that append to a shared log, so the order of calls can be compared with a list. Linear
 * easing is set where a position in mid-flight is checked by number, since it can then be worked
 * out from the elapsed time. Tests that end or kill tweens also look at the count of live ones.
 */
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "../core/EngineFixture.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

/// Frames of exactly 0.1 s, so that tween times land on round numbers.
class TweenTest : public EngineTest {
protected:
    static constexpr double step = 0.1;
    void Step(int n = 1) { Frames(n, step); }
    Object& Make(const char* name = "Thing") { return scene().CreateObject(name); }
    std::vector<std::string> log;
    // The text is captured by copy and the fixture by pointer, so a callback must not run once the
    // fixture is gone.
    Callback<> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(TweenTest, MovesToItsEndOnScaledTimeAfterItsDelayAndCompletesOnce) {
    Object& o = Make();
    int updates = 0;
    // Held through a Ref because the tween is killed when it completes, and the test still asks
    // about it afterwards.
    Ref<Tween> t = &Tweens::Move(o, {10, 0, 0}, 1)
                        .SetEase(Ease::Linear)
                        .SetDelay(0.2f)
                        .OnUpdate([&] { ++updates; })
                        .OnComplete(Note("done"));
    Step(2);
    EXPECT_EQ(o.position().x, 0) << "still waiting for its delay";
    // 0.7 s have passed, 0.2 s of them delay: half of the 1 s move, so x is 5.
    Step(5);
    EXPECT_NEAR(o.position().x, 5, 1e-3f);
    Step(10);
    EXPECT_FLOAT_EQ(o.position().x, 10) << "lands exactly on the end";
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_FALSE(t) << "killed once complete";
    // The move lasts 1 s, which takes at least ten frames of 0.1 s.
    EXPECT_GE(updates, 10);

    // Scaled time stops with the time scale; real time does not.
    Object& a = Make("scaled");
    Object& b = Make("real");
    Tweens::LocalMove(a, {1, 0, 0}, 1).SetEase(Ease::Linear);
    Tweens::LocalMove(b, {1, 0, 0}, 1).SetEase(Ease::Linear).SetRealtime();
    Time::setTimeScale(0);
    Step(5);
    EXPECT_EQ(a.localPosition().x, 0);
    EXPECT_NEAR(b.localPosition().x, 0.5f, 1e-3f);
}

TEST_F(TweenTest, YoyoLoopsRunBackAndForthAndEndWhereTheLastLoopEnds) {
    Object& o = Make();
    int completions = 0;
    Tweens::Scale(o, 3, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // The scale runs from 1 to 3, so halfway is 2 in either direction.
    Step(5);
    EXPECT_NEAR(o.localScale().x, 2, 1e-3f) << "first loop, forward";
    Step(10);
    EXPECT_NEAR(o.localScale().x, 2, 1e-3f) << "second loop, backward";
    // 2.4 s in all, 0.4 s into the third loop: 1 + 0.4 * 2 = 1.8.
    Step(9);
    EXPECT_NEAR(o.localScale().x, 1.8f, 1e-3f) << "third loop, forward again";
    // Runs well past the end. With an odd number of yoyo loops the last one goes forward, so the
    // scale rests at 3; an even number would bring it back to 1.
    Step(20);
    EXPECT_FLOAT_EQ(o.localScale().x, 3);
    EXPECT_EQ(completions, 1);

    // Incremental loops carry on from where the last one ended; endless loops never complete.
    Object& p = Make("p");
    Tweens::LocalMove(p, {2, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    // Two and a half loops of 2 units each: 2 + 2 + 1 = 5.
    Step(25);
    EXPECT_NEAR(p.localPosition().x, 5, 1e-3f);
    // The finished scale tween has been removed, so what is left is the endless move.
    EXPECT_EQ(Tweens::Count(), 1u);
}

TEST_F(TweenTest, SequenceRunsItsTweensAndCallbacksInTimeOrder) {
    Object& o = Make();
    float seen = -1;
    Sequence& s = Tweens::NewSequence();
    // The first move fills 0 to 0.5 s, the two callbacks sit at 0.5 s, and the second move fills
    // 0.5 to 1 s. Join starts the scale together with the second move, and the interval pushes the
    // last callback to 1.3 s. The callback inserted at 0 is added last but runs first, as time
    // decides the order.
    s.Append(Tweens::LocalMove(o, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete(Note("first move ends")))
        .AppendCallback(Note("between"))
        .AppendCallback([&] { seen = o.localPosition().x; })
        .Append(Tweens::LocalMove(o, {1, 2, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(o, 2, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.3f)
        .AppendCallback(Note("last"))
        .InsertCallback(0, Note("start"))
        .OnComplete(Note("sequence done"));
    // 0.5 + 0.5 + 0.3. The joined scale ends at 0.75 s, inside the second move, and so adds
    // nothing.
    EXPECT_FLOAT_EQ(s.duration(), 1.3f);
    // 0.8 s is 0.3 s into the second move: 2 * 0.3 / 0.5 = 1.2.
    Step(8);
    EXPECT_NEAR(o.localPosition().y, 1.2f, 1e-3f) << "the second move starts where the first ended";
    EXPECT_FLOAT_EQ(o.localPosition().x, 1);
    EXPECT_FLOAT_EQ(o.localScale().x, 2) << "the joined scale ran beside it";
    EXPECT_FLOAT_EQ(seen, 1) << "a callback sees the tweens before it at their end";
    Step(10);
    const std::vector<std::string> expected{"start", "first move ends", "between", "last", "sequence done"};
    EXPECT_EQ(log, expected);

    // One long frame passes everything in the same order.
    log.clear();
    Object& q = Make("q");
    Sequence& t = Tweens::NewSequence();
    t.AppendCallback(Note("a")).Append(Tweens::LocalMove(q, {1, 0, 0}, 0.2f)).AppendCallback(Note("b"));
    t.InsertCallback(0.1f, Note("inside")).OnComplete(Note("end"));
    // The frame is longer than the whole 0.2 s sequence, so the start, the callback at 0.1 s
    // inside the move, the end and the completion are all due at once.
    Frames(1, 0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "inside", "b", "end"}));
    EXPECT_FLOAT_EQ(q.localPosition().x, 1);
}

TEST_F(TweenTest, ALoopingSequenceRestartsItsChildrenAndCallbacksEachLoop) {
    Object& o = Make();
    int starts = 0;
    Sequence& s = Tweens::NewSequence();
    s.AppendCallback([&] { ++starts; }).Append(Tweens::LocalMove(o, {1, 0, 0}, 0.5f).SetEase(Ease::Linear));
    s.AppendInterval(0.5f).SetLoops(-1);
    // A loop is 1 s long, half move and half interval. At 1.2 s the second loop is 0.2 s into its
    // move, so x is 0.2 / 0.5 = 0.4 and the opening callback has run twice.
    Step(12);
    EXPECT_EQ(starts, 2);
    EXPECT_NEAR(o.localPosition().x, 0.4f, 1e-3f) << "the move starts over from its start value";

    // A yoyo sequence runs its callbacks backward on the way back, each once per pass.
    Object& p = Make("p");
    Sequence& y = Tweens::NewSequence();
    y.AppendCallback(Note("a")).Append(Tweens::LocalMove(p, {1, 0, 0}, 0.5f)).AppendCallback(Note("b"));
    y.Append(Tweens::LocalMove(p, {1, 1, 0}, 0.5f)).AppendCallback(Note("c"));
    y.SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
    // 0.7 s is within the second move: the first has left x at 1 and y is on its way up.
    Step(7);
    EXPECT_FLOAT_EQ(p.localPosition().x, 1);
    EXPECT_GT(p.localPosition().y, 0);
    Step(16);
    // The callback "c" lies on the turning point between the two passes and runs once there, not
    // once for each direction. On the way back "b" comes before "a", and the completion follows
    // the whole second pass.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "b", "a", "done"}));
    EXPECT_LT(glm::length(p.localPosition()), 1e-5f) << "back at the start";
}

TEST_F(TweenTest, KillAllEndsEveryTweenQuietlyOrCompletingThem) {
    Object& a = Make("a");
    Object& b = Make("b");
    Tweens::LocalMove(a, {4, 0, 0}, 1).OnComplete(Note("a"));
    Sequence& s = Tweens::NewSequence();
    s.Append(Tweens::LocalMove(b, {4, 0, 0}, 1)).AppendCallback(Note("b inside")).OnComplete(Note("b"));
    Tweens::DelayedCall(1, Note("call"));
    Step(2);
    // The sequence counts as one together with its child, beside the lone move and the delayed
    // call.
    EXPECT_EQ(Tweens::KillAll(), 3);
    Step(20);
    EXPECT_TRUE(log.empty());
    // A quiet kill leaves the object where it was; it neither jumps to the end nor runs a
    // callback.
    EXPECT_LT(a.localPosition().x, 4);
    EXPECT_EQ(Tweens::Count(), 0u);

    Tweens::LocalMove(a, {4, 0, 0}, 1).OnComplete(Note("a"));
    Sequence& t = Tweens::NewSequence();
    t.Append(Tweens::LocalMove(b, {5, 0, 0}, 1)).AppendCallback(Note("b inside")).OnComplete(Note("b"));
    Step(2);
    // With true, the tweens jump to their ends before they go. The sequence also runs the callback
    // inside it, ahead of its own completion.
    Tweens::KillAll(true);
    EXPECT_FLOAT_EQ(a.localPosition().x, 4);
    EXPECT_FLOAT_EQ(b.localPosition().x, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b inside", "b"}));
}

TEST_F(TweenTest, ATweenDiesWithItsTargetAndRunsNothingAfter) {
    Object& o = Make("doomed");
    Object& watcher = Make("watcher");
    Ref<Tween> move = &Tweens::Move(o, {5, 5, 0}, 1).OnComplete(Note("move done")).OnUpdate(Note("update"));
    // A generic tween aimed at the object, and a delayed call owned by the object.
    float value = 0;
    // This tween writes to a local variable, so nothing but SetTarget ties its life to the object.
    Ref<Tween> generic =
        &Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1, 1).SetTarget(o);
    // The braces pair the function with an owner. When that object is destroyed the call is
    // dropped, while the same call owned by the watcher still runs.
    Tweens::DelayedCall(0.5f, {&o, [this] { log.push_back("owned call"); }}, false);
    Tweens::DelayedCall(0.5f, {&watcher, [this] { log.push_back("watcher call"); }}, false);
    Step(2);
    Destroy(o);
    Step(1);  // destroyed at the end of this frame
    // The move may log updates while its target lives, so the log is emptied to show just what
    // happens after the destruction.
    log.clear();
    Step(12);
    EXPECT_FALSE(move);
    EXPECT_FALSE(generic);
    EXPECT_EQ(log, std::vector<std::string>{"watcher call"});
    EXPECT_EQ(Tweens::Count(), 0u);

    // A target destroyed by the tween's own update gets no completion.
    Object& shortLived = Make("short");
    // One step covers the whole duration, so the update that destroys the target and the
    // completion fall due in the same frame.
    Tweens::LocalMove(shortLived, {1, 0, 0}, 0.1f)
        .OnUpdate([&] { DestroyImmediate(shortLived); })
        .OnComplete(Note("short done"));
    Step(1);
    EXPECT_EQ(log, std::vector<std::string>{"watcher call"});

    // Killing by target reaches only that target's tweens.
    Object& x = Make("x");
    Tweens::LocalMove(x, {1, 0, 0}, 1);
    Tweens::Scale(x, 2, 1);
    Tweens::LocalMove(watcher, {1, 0, 0}, 1);
    // The return value is the number of tweens killed. The watcher's move is the one that remains.
    EXPECT_EQ(Tweens::Kill(x), 2);
    EXPECT_EQ(Tweens::Count(), 1u);
}

TEST_F(TweenTest, ATweenReversedAtItsStartStillFinishes) {
    Object& o = Make();
    int finished = 0;
    // With auto-kill off the tween outlives its completions, which is why a plain reference can be
    // held through the whole test.
    Tween& t = Tweens::LocalMove(o, {1, 0, 0}, 0.5f).SetAutoKill(false).OnComplete([&] { ++finished; });
    t.PlayBackwards();
    Step(1);
    EXPECT_EQ(finished, 1) << "already at its start: it finishes on its next update";
    EXPECT_EQ(o.localPosition().x, 0);

    t.PlayForward();
    Step(10);
    // The completion callback runs again whenever the tween reaches an end, whichever way it was
    // playing.
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(o.localPosition().x, 1);
    t.PlayBackwards();
    // 0.2 s back out of 0.5 s. The default ease is in force, so the test asks just for a place
    // strictly between the ends.
    Step(2);
    EXPECT_GT(o.localPosition().x, 0);
    EXPECT_LT(o.localPosition().x, 1);
    Step(10);
    EXPECT_EQ(finished, 3);
    EXPECT_FLOAT_EQ(o.localPosition().x, 0);
    EXPECT_TRUE(t.IsAlive()) << "kept: auto-kill is off";

    // Pause holds it; play resumes.
    t.PlayForward();
    Step(2);
    t.Pause();
    const float held = o.localPosition().x;
    Step(5);
    EXPECT_EQ(o.localPosition().x, held);
    t.Play();
    // Two frames before the pause and five after it are more than the five that the move needs, so
    // the time before the pause may be kept or lost only within that margin.
    Step(5);
    EXPECT_FLOAT_EQ(o.localPosition().x, 1);
}

TEST_F(TweenTest, PathsPassTheirWaypointsAtAnEvenSpeed) {
    Object& o = Make();
    std::vector<int> waypoints;
    // The legs are 3 and 1 units long, so at an even speed the whole path of 4 units takes 1 s and
    // each 0.1 s covers 0.4 units.
    Tweens::Path(o, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 1, PathType::Linear, PathMode::Sidescroller2D)
        .OnWaypointChange([&](int i) { waypoints.push_back(i); })
        .SetEase(Ease::Linear);
    Step(5);
    EXPECT_NEAR(o.position().x, 2, 1e-3f) << "half the length: two units along the first leg";
    EXPECT_NEAR(o.eulerAngles().z, 0, 1e-3f) << "facing along the path";
    // 0.8 s covers 3.2 units: the first leg and 0.2 of the second, where the object has turned to
    // face straight up, at 90 degrees.
    Step(3);
    EXPECT_NEAR(o.position().y, 0.2f, 1e-3f);
    EXPECT_NEAR(o.eulerAngles().z, 90, 1e-2f);
    Step(3);
    EXPECT_LT(glm::distance(o.position(), glm::vec3(3, 1, 0)), 1e-5f);
    EXPECT_EQ(waypoints, (std::vector<int>{0, 1, 2})) << "the start point given again is not a new waypoint";

    // A smooth path goes through every waypoint too.
    Object& p = Make("p");
    PathTween& smooth = Tweens::Path(p, {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, 1, PathType::CatmullRom);
    smooth.SetEase(Ease::Linear).SetAutoKill(false);
    std::vector<int> passed;
    smooth.OnWaypointChange([&](int i) { passed.push_back(i); });
    // One frame more than the duration, so rounding in the summed steps cannot leave the path
    // short of its end.
    Step(11);
    EXPECT_LT(glm::distance(p.position(), glm::vec3(3, 1, 0)), 1e-5f);
    // The object starts at the origin, which is not among the points given here. The start is
    // therefore waypoint 0 and the three given points follow as 1 to 3.
    EXPECT_EQ(passed, (std::vector<int>{0, 1, 2, 3}));
    // Where on the curve a waypoint falls is not known beforehand, so the path is sampled at 1001
    // places and the nearest sample has to come within 0.01.
    for (const glm::vec3& w : smooth.points()) {
        float nearest = 1e9f;
        for (int k = 0; k <= 1000; ++k)
            nearest = std::min(nearest, glm::distance(smooth.PointAt(static_cast<float>(k) / 1000), w));
        EXPECT_LT(nearest, 0.01f);
    }
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndPutTheObjectBack) {
    Object& o = Make();
    o.setLocalPosition({5, 5, 0});
    o.setLocalEulerAngles({0, 0, 30});
    Tweens::ShakePosition(o, 0.5f, {1, 2, 0}, 20, 90);
    // Guards against a shake that never moves, which would pass the limits below without proving
    // anything.
    bool moved = false;
    // Four frames end at 0.4 s, inside the 0.5 s shake; the three steps after the loop take it
    // past its end.
    for (int i = 0; i < 4; ++i) {
        Step(1);
        const glm::vec3 d = o.localPosition() - glm::vec3(5, 5, 0);
        EXPECT_LE(std::abs(d.x), 1 + 1e-4f);
        EXPECT_LE(std::abs(d.y), 2 + 1e-4f);
        moved = moved || glm::length(d) > 0.1f;
    }
    EXPECT_TRUE(moved);
    Step(3);
    // An exact comparison: the object must get its own start position back, not one that is merely
    // close after adding and removing offsets.
    EXPECT_EQ(o.localPosition(), glm::vec3(5, 5, 0));
    EXPECT_NEAR(o.localEulerAngles().z, 30, 1e-3f);
}

TEST(TweenSeed, ShakesDrawFromTheEngineSeed) {
    // Each call builds a new clock and engine, so the random numbers start afresh from the given
    // seed. The offsets are returned by value and so outlive the engine that made them.
    auto offsets = [](std::uint32_t seed) {
        ManualClock clock;
        Engine engine(clock, seed);
        Object& o = engine.activeScene().CreateObject("o");
        return Tweens::ShakePosition(o, 1, glm::vec3(1), 10).offsets();
    };
    EXPECT_EQ(offsets(3), offsets(3));
    EXPECT_NE(offsets(3), offsets(4));
}

TEST_F(TweenTest, SequencesRefuseChildrenTheyCannotDrive) {
    Object& o = Make();
    Tween& started = Tweens::LocalMove(o, {1, 0, 0}, 1);
    // One update is enough to start the tween, and a tween already running by itself is refused as
    // a child.
    Step(1);
    EXPECT_THROW(Tweens::NewSequence().Append(started), std::logic_error);
    Sequence& s = Tweens::NewSequence();
    s.AppendInterval(1);
    // The sequence has now begun to play, and from then on it takes no more children.
    Step(1);
    EXPECT_THROW(s.Append(Tweens::Scale(o, 2, 1)), std::logic_error);
}

}  // namespace
