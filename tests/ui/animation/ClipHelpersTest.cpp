// The clip operations, the random player and the clip sequence.
#include "ClipFixture.h"
#include "engine/core/Log.h"
#include "ui/animation/AnimationEndListener.h"
#include "ui/animation/AnimationExtension.h"
#include "ui/animation/AnimationRandomPlay.h"
#include "ui/animation/AnimationSequence.h"

namespace Tavik::testing {
namespace {

namespace X = AnimationExtension;

// Tries the helpers built on top of an engine animation: functions that read and set its clip
// states, a component that replays a clip after random pauses, and one that starts several
// animations with delays and reports a single end. Each test adds its clips first, because Anim
// refers to them by name, and nothing plays until a test or a component starts it. Time passes in
// frames of a sixtieth of a second, and the checks compare it with the clip lengths.
TEST_F(ClipTest, ProgressCountsWithinThePassAndStatesPlayBothWays) {
    AddClip("loop", 1, engine::WrapMode::Loop);
    AddClip("empty", 0);
    AddClip("b", 0.5f);
    engine::Animation& anim = Anim(scene().CreateObject("piece"), {"loop", "empty", "b"});
    EXPECT_EQ(X::GetAnimationNames(&anim), (std::vector<std::string>{"loop", "empty", "b"}));
    EXPECT_TRUE(X::GetAnimationNames(nullptr).empty());

    anim.state("loop")->setTime(2.5f);
    // Two whole passes are dropped from 2.5 s, which leaves half of one. With no name given, the
    // default clip is the one asked.
    EXPECT_FLOAT_EQ(X::GetProgress(&anim), 0.5f);
    EXPECT_EQ(X::GetProgress(&anim, "empty"), 0);
    EXPECT_EQ(X::GetProgress(&anim, "missing"), 0);

    X::NormalPlay(&anim, "b", 2);
    EXPECT_TRUE(anim.IsPlaying("b"));
    EXPECT_FALSE(anim.IsPlaying("loop"));
    EXPECT_EQ(anim.state("b")->speed(), 2);
    Frames(8);
    // Eight frames at speed 2 cover about 0.27 s of the clip, a little over half of its 0.5 s.
    EXPECT_NEAR(X::GetProgress(&anim, "b"), 8.0 / 60 * 2 / 0.5, 0.01);

    X::ReversePlay(&anim, "b");
    EXPECT_EQ(anim.state("b")->speed(), -1);
    // Playing backwards starts from the clip's end.
    EXPECT_EQ(anim.state("b")->time(), 0.5f);
    X::Stop(&anim, "b", 0.3f);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(anim.state("b")->speed(), 1);
    EXPECT_EQ(anim.state("b")->time(), 0.3f);

    X::SetSpeed(&anim, 3);
    EXPECT_EQ(anim.state("empty")->speed(), 3);
    X::SetSpeed(&anim, "loop", 0.5f);
    EXPECT_EQ(anim.state("loop")->speed(), 0.5f);
    X::SetSpeed(nullptr, 1);  // no animation: nothing
}

TEST_F(ClipTest, APingPongClipPlaysForwardThenBackAtOnceThenPauses) {
    AddClip("idle", 0.5f, engine::WrapMode::PingPong);
    engine::Object& piece = scene().CreateObject("piece");
    engine::Animation& anim = Anim(piece, {"idle"});
    auto& player = piece.AddComponent<AnimationRandomPlay>([&](AnimationRandomPlay& p) { p.anim = &anim; });
    engine::AnimationState& idle = *anim.state("idle");
    EXPECT_EQ(idle.wrapMode(), engine::WrapMode::Once);  // one pass a play while it runs
    EXPECT_TRUE(anim.IsPlaying("idle"));

    EXPECT_NEAR(Until([&] { return idle.speed() < 0; }), 0.5, 0.02);
    EXPECT_TRUE(anim.IsPlaying("idle"));
    EXPECT_EQ(player.direction(), -1);
    // Counted from the turn, so it holds the half-second way back as well as the pause, hence the
    // 0.5 in the upper bound.
    const double pause = Until([&] { return idle.speed() > 0 && anim.IsPlaying("idle"); }, 600);
    EXPECT_GE(pause, 2.0);
    EXPECT_LE(pause, 5.0 + 0.5 + 0.05);

    player.setEnabled(false);  // the clip gets its own wrap mode back
    EXPECT_EQ(idle.wrapMode(), engine::WrapMode::PingPong);
    EXPECT_TRUE(idle.events().empty());
}

TEST_F(ClipTest, ASequenceEndsWithTheFirstOfItsLongestItems) {
    AddClip("slide", 1);
    AddClip("pop", 0.5f);
    engine::Object& stage = scene().CreateObject("stage");
    engine::Animation& slide = Anim(scene().CreateObject("slide", &stage), {"slide"});
    engine::Animation& pop = Anim(scene().CreateObject("pop", &stage), {"pop"});
    auto& sequence = stage.AddComponent<AnimationSequence>([&](AnimationSequence& s) {
        s.autoPlay = false;
        s.items.resize(2);
        s.items[0].anim = &slide;
        s.items[1].anim = &pop;
        s.items[1].delay = 0.5f;  // as long as the slide, and later in the list
    });
    // Both items end at 1 s: 0 + 1 for the slide and 0.5 + 0.5 for the pop.
    EXPECT_FLOAT_EQ(sequence.duration(), 1);

    int ends = 0;
    // Declared before it is assigned because the lambda plays it again. It is captured by
    // reference and has to live until the last end.
    engine::Callback<> again;
    again = engine::Callback<>([&] {
        if (++ends == 1)
            sequence.Play(again);  // played again from its own end
    });
    sequence.Play(again);
    EXPECT_EQ(slide.state("slide")->events().size(), 1u);
    EXPECT_TRUE(pop.state("pop")->events().empty());
    EXPECT_TRUE(slide.isPlaying());
    EXPECT_FALSE(pop.isPlaying());
    // 0.6 s, just past the pop's delay, which leaves 0.4 s to the common end.
    Frames(36);
    EXPECT_TRUE(pop.isPlaying());
    EXPECT_NEAR(Until([&] { return ends == 1; }), 1 - 0.6, 0.03);
    EXPECT_NEAR(Until([&] { return ends == 2; }), 1, 0.03);

    // A second delayed start of the same animation replaces the first.
    sequence.Stop();
    sequence.AddDelayPlay(pop, 0.2f);
    sequence.AddDelayPlay(pop, 0.6f);
    // At 0.5 s the first start would have had the pop playing since 0.2. Ten more frames pass the
    // 0.6 of the second.
    Frames(30);
    EXPECT_FALSE(pop.isPlaying());
    Frames(10);
    EXPECT_TRUE(pop.isPlaying());
}

}  // namespace
}  // namespace Tavik::testing
