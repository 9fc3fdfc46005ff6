// The flip-books: frame times, passes, gathering frames by prefix, the end-of-pass event of the
// toolkit's animation, and the random replay of a sprite's animation.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetFixture.h"
#include "foundation/math/MathUtil.h"
#include "ui/animation/SpriteAnimation.h"
#include "ui/animation/SpriteAnimationRandomPlay.h"
#include "ui/animation/UISpriteAnimation2.h"
#include "ui/animation/UISpriteAnimationEx.h"
#include "ui/render/SpriteObject.h"

namespace Tavik {
namespace {

namespace w = engine::widgets;

// Checks the sprite flip-books: how long a frame shows, what the end of a pass does, which frames
// a prefix gathers, and how a random replay shows and hides an object. The first fixture animates
// widgets, the second sprite renderers. Both set target, rate and frames in the AddComponent
// initialiser, because what can be shown and animated is settled at creation. Tests then move time
// with Frames, often in steps of 0.11 s against frames of 0.1 s, so that rounding cannot leave a
// step just short of a change.
class SpriteFrameAnimationTest : public w::WidgetTest {
protected:
    w::SpriteWidget& Sprite() {
        return Make<w::SpriteWidget>("sprite", nullptr, {0, 0}, {10, 10},
                                     [](w::SpriteWidget& s) { s.setSprite("ui/white"); });
    }
    /// A flip-book over the named sprites of the ui atlas.
    UISpriteAnimationEx& Flipbook(w::SpriteWidget& sprite, std::vector<UISpriteAnimationInfo> frames,
                                  const std::function<void(UISpriteAnimationEx&)>& init = {}) {
        return sprite.object().AddComponent<UISpriteAnimationEx>([&](UISpriteAnimationEx& a) {
            a.sprTarget = &sprite;
            a.frames = std::move(frames);
            // Runs last, so a test can undo what was set above, as the case without a target does.
            if (init)
                init(a);
        });
    }
    // These times count only with useFrameDuration set; otherwise the rate decides.
    static std::vector<UISpriteAnimationInfo> Frames3(float a = 0.1f, float b = 0.1f, float c = 0.1f) {
        return {{"box", a}, {"knob", b}, {"circle", c}};
    }
};

TEST_F(SpriteFrameAnimationTest, TheFrameTimeComesFromTheRateOrEachFrame) {
    w::SpriteWidget& sprite = Sprite();
    UISpriteAnimationEx& fast = Flipbook(sprite, Frames3(), [](UISpriteAnimationEx& a) { a.speed = 2; });
    // Thirty frames a second, the rate when none is set, at speed 2. The 0.1 s given for each
    // frame plays no part.
    EXPECT_FLOAT_EQ(fast.currentFrameTime(), 1.0f / 60);

    UISpriteAnimationEx& timed =
        Flipbook(Sprite(), Frames3(0.1f, 0.5f, 0.1f), [](UISpriteAnimationEx& a) { a.useFrameDuration = true; });
    EXPECT_FLOAT_EQ(timed.currentFrameTime(), 0.1f);
    Frames(1, 0.11);
    EXPECT_EQ(timed.frameIndex(), 1);
    EXPECT_FLOAT_EQ(timed.currentFrameTime(), 0.5f);  // the second frame stays five times as long
    // Four steps make 0.44 s, short of the knob's 0.5; the fifth goes past it.
    Frames(4, 0.11);
    EXPECT_EQ(timed.frameIndex(), 1);
    Frames(1, 0.11);
    EXPECT_EQ(timed.frameIndex(), 2);

    timed.setAnimationSpeed(2);  // the current frame's own time, halved
    EXPECT_FLOAT_EQ(timed.currentFrameTime(), 0.05f);
    timed.setFramesPerSecond(10);
    // While frames carry their own times the rate has no say, so the halved 0.1 s stays.
    EXPECT_FLOAT_EQ(timed.currentFrameTime(), 0.05f);
}

TEST_F(SpriteFrameAnimationTest, ALongFrameAdvancesSeveralFramesAndCarriesTheRest) {
    w::SpriteWidget& sprite = Sprite();
    UISpriteAnimationEx& anim = Flipbook(sprite, {{"box", 0}, {"knob", 0}, {"circle", 0}, {"glow", 0}, {"bar", 0}},
                                         [](UISpriteAnimationEx& a) { a.fps = 20; });
    EXPECT_EQ(sprite.spriteName(), "box");
    EXPECT_EQ(sprite.size, glm::vec2(48, 48));  // snapped to the first frame
    // At 20 a second a frame lasts 0.05 s, so this is three frames with 0.025 s left over.
    Frames(1, 0.175);
    EXPECT_EQ(anim.frameIndex(), 3);
    EXPECT_EQ(sprite.spriteName(), "glow");
    EXPECT_EQ(sprite.size, glm::vec2(128, 128));
    // With the remainder this makes 0.055 s. Without it, 0.03 s would be too short for a change.
    Frames(1, 0.03);  // 0.025 was carried over
    EXPECT_EQ(anim.frameIndex(), 4);
}

TEST_F(SpriteFrameAnimationTest, APassThatDoesNotLoopEndsOnceOnItsLastFrame) {
    w::SpriteWidget& sprite = Sprite();
    int ends = 0;
    UISpriteAnimationEx& anim = Flipbook(sprite, Frames3(), [&](UISpriteAnimationEx& a) {
        a.fps = 10;
        a.useLoop = false;
        a.onComplete.Add([&] { ++ends; });
    });
    // 1.1 s is time for more than three passes of 0.3 s, yet only one end may be counted.
    Frames(10, 0.11);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(sprite.spriteName(), "circle");

    anim.setLoop(true);
    anim.Play();
    EXPECT_EQ(sprite.spriteName(), "box");
    Frames(6, 0.11);  // a looping animation ends each pass
    // One end from before plus two: 0.66 s holds two passes of 0.3 s.
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(anim.isPlaying());
}

TEST_F(SpriteFrameAnimationTest, StoppingAndJumpingHoldAFrame) {
    w::SpriteWidget& sprite = Sprite();
    UISpriteAnimationEx& anim = Flipbook(sprite, Frames3(), [](UISpriteAnimationEx& a) { a.fps = 10; });
    anim.GotoAndStop(2);
    EXPECT_EQ(sprite.spriteName(), "circle");
    EXPECT_EQ(sprite.size, glm::vec2(48, 48));  // a jump does not resize
    Frames(5, 0.11);
    EXPECT_EQ(anim.frameIndex(), 2);
    // An index outside the list is ignored, and the frame held before stays.
    anim.GotoAndStop(7);  // no such frame
    anim.GotoAndStop(-1);
    EXPECT_EQ(anim.frameIndex(), 2);
    // Goes on from the held frame. That is the last one, so the next step wraps round to the
    // first.
    anim.Resume();
    Frames(1, 0.11);
    EXPECT_EQ(anim.frameIndex(), 0);
    EXPECT_EQ(sprite.spriteName(), "box");
}

TEST_F(SpriteFrameAnimationTest, WhatCanBeShownAndAnimatedIsDecidedAtCreation) {
    struct Case {
        const char* name;
        std::vector<UISpriteAnimationInfo> frames;
        int fps;
        bool withTarget, hasSprite, hasAnimation;
    };
    // Showing a sprite takes a target and at least one frame. Animating it also takes a second
    // frame and a rate that is not zero.
    const Case cases[] = {
        {"one frame", {{"knob", 0.1f}}, 30, true, true, false},
        {"no rate", Frames3(), 0, true, true, false},
        {"no target", Frames3(), 30, false, false, false},
        {"no frames", {}, 30, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w::SpriteWidget& sprite = Sprite();
        UISpriteAnimationEx& anim = Flipbook(sprite, c.frames, [&](UISpriteAnimationEx& a) {
            a.fps = c.fps;
            if (!c.withTarget)
                a.sprTarget = nullptr;
        });
        EXPECT_EQ(anim.hasSprite(), c.hasSprite);
        EXPECT_EQ(anim.hasAnimation(), c.hasAnimation);
        EXPECT_TRUE(anim.ready());
        if (c.hasSprite) {
            EXPECT_EQ(sprite.spriteName(), c.frames[0].frame);  // shown though not animated
        }
        Frames(3, 0.2);
        EXPECT_EQ(anim.frameIndex(), 0);
    }
}

TEST_F(SpriteFrameAnimationTest, AFrameTimeThatIsNotPositiveHoldsTheFrame) {
    w::SpriteWidget& sprite = Sprite();
    // Both animations share one widget, which does no harm because only their own frame index is
    // checked.
    for (float speed : {0.0f, -1.0f}) {
        UISpriteAnimationEx& anim = Flipbook(sprite, Frames3(), [&](UISpriteAnimationEx& a) { a.speed = speed; });
        Frames(3, 0.2);
        EXPECT_EQ(anim.frameIndex(), 0) << speed;
    }
    UISpriteAnimationEx& zero =
        Flipbook(sprite, Frames3(0.1f, 0, 0.1f), [](UISpriteAnimationEx& a) { a.useFrameDuration = true; });
    Frames(3, 0.2);
    // The box's 0.1 s runs out, then the knob with its time of 0 stays for good. Such a frame has
    // to stop the advance, since spending the elapsed time in steps of 0 would never use it up.
    EXPECT_EQ(zero.frameIndex(), 1);
}

TEST_F(SpriteFrameAnimationTest, APrefixGathersTheAtlasFramesInNameOrder) {
    w::SpriteWidget& sprite = Sprite();
    // Starts empty and stopped, so everything checked below comes from setting the prefix.
    UISpriteAnimationEx& anim = Flipbook(sprite, {}, [](UISpriteAnimationEx& a) { a.playOnCreate = false; });
    anim.setNamePrefix("b");
    std::vector<std::string> names;
    for (const auto& f : anim.frames) {
        names.push_back(f.frame);
        EXPECT_FLOAT_EQ(f.duration, 0.1f);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"bar", "box", "button"}));
    EXPECT_TRUE(anim.isPlaying());  // a new prefix plays from the first frame
    EXPECT_EQ(anim.frameIndex(), 0);
    // Nothing was there to show at creation, and that stays so.
    EXPECT_FALSE(anim.hasSprite());
    // Still the sprite the fixture set, although the animation is playing.
    EXPECT_EQ(sprite.spriteName(), "white");

    anim.sprTarget = nullptr;
    anim.RebuildFrames();
    // With no target nothing can be gathered, and the old frames are dropped instead of kept.
    EXPECT_TRUE(anim.frames.empty());
}

TEST_F(SpriteFrameAnimationTest, TheToolkitsAnimationEndsEachPassAndTakesAtMostASecondAFrame) {
    w::SpriteWidget& sprite = Sprite();
    int ends = 0;
    auto& anim = sprite.object().AddComponent<UISpriteAnimation2>([](UISpriteAnimation2& a) {
        a.prefix = "b";
        a.rate = 4;
    });
    anim.onComplete.Add([&] { ++ends; });
    // At rate 4 a frame lasts 0.25 s. The last quarter of the second is reached but not passed, so
    // the index moves three times, not four, and is back at 0. Uncounted time is lost: all 3 s
    // would have ended several passes.
    Frames(1, 3.0);  // a stall: one second of it counts, three frames
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(anim.frameIndex(), 0);

    anim.onComplete.Add([&] { anim.Pause(); });  // a handler may stop it at the end of a pass
    Frames(1, 0.8);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(anim.isPlaying());
    // Removes the counter as well as the pausing handler, so the next pass ends without adding to
    // `ends`.
    anim.ClearEventHandles();
    anim.Play();
    Frames(1, 0.8);
    EXPECT_EQ(ends, 2);
}

// Flip-books on a sprite renderer: two frames at ten a second, played once, so a pass takes 0.2 s.
class SpriteAnimationTest : public EngineTest {
protected:
    // Starts on a sprite that is not among the animation's frames, so a test can tell when the
    // animation has drawn.
    engine::SpriteRenderer& Renderer(engine::Object& o) {
        return o.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& r) { r.setSprite("ui/box"); });
    }
    SpriteAnimation& Anim(engine::Object& o, engine::SpriteRenderer& r, bool playOnCreate = true) {
        return o.AddComponent<SpriteAnimation>([&](SpriteAnimation& a) {
            a.sprTarget = &r;
            a.fps = 10;
            a.useLoop = false;
            a.playOnCreate = playOnCreate;
            a.frames = {{"ui/knob", 0}, {"ui/circle", 0}};
        });
    }
};

TEST_F(SpriteAnimationTest, ASpriteAnimationShowsSpritesAndAResetLeavesItStopped) {
    engine::Object& o = scene().CreateObject("flag");
    engine::SpriteRenderer& r = Renderer(o);
    SpriteAnimation& anim = Anim(o, r);
    EXPECT_EQ(r.spritePath(), "ui/knob");
    EXPECT_TRUE(anim.isPlaying());
    Frames(1, 0.11);
    EXPECT_EQ(r.spritePath(), "ui/circle");
    anim.Reset();
    // Reset goes back to the first frame without starting, so Play has to follow.
    EXPECT_EQ(r.spritePath(), "ui/knob");
    EXPECT_FALSE(anim.isPlaying());
    anim.Play();
    EXPECT_TRUE(anim.isPlaying());
}

TEST_F(SpriteAnimationTest, DisposingRemovesTheSpriteObjectOrItsOwnObject) {
    engine::Object& holder = scene().CreateObject("holder");
    engine::Object& shown = scene().CreateObject("shown", &holder);
    engine::SpriteRenderer& r = Renderer(shown);
    // This component makes `shown` the object to remove. Without it, as with `plain` below, the
    // animation's own object goes.
    shown.AddComponent<SpriteObject>();
    SpriteAnimation& anim = Anim(holder, r);
    anim.Dispose();
    EXPECT_TRUE(shown.IsBeingDestroyed());
    EXPECT_FALSE(holder.IsBeingDestroyed());
    // The animation sits on the holder, which stays, so it can still be asked after it was
    // disposed.
    EXPECT_FALSE(anim.ready());
    EXPECT_EQ(anim.target(), nullptr);

    engine::Object& plain = scene().CreateObject("plain");
    Anim(plain, Renderer(plain)).Dispose();
    EXPECT_TRUE(plain.IsBeingDestroyed());
}

TEST_F(SpriteAnimationTest, TheRandomReplayHidesTheSpriteBetweenPasses) {
    // The pauses come from this shared generator; a fixed seed makes each run the same.
    MathUtil::rnd().Seed(3);
    engine::Object& holder = scene().CreateObject("holder");
    engine::Object& shown = scene().CreateObject("shown", &holder);
    engine::SpriteRenderer& r = Renderer(shown);
    SpriteAnimation& anim = Anim(shown, r, false);
    // Sits on the holder, not on `shown`, because it has to go on counting while `shown` is
    // switched off.
    auto& replay = holder.AddComponent<SpriteAnimationRandomPlay>([&](SpriteAnimationRandomPlay& p) {
        p.anim = &anim;
        p.disableOnEnd = true;
        p.startDelay = 0.5f;
    });
    EXPECT_EQ(replay.target(), &r);
    EXPECT_FALSE(shown.activeSelf());  // hidden until the start delay is over
    // 30 frames are the start delay of 0.5 s, and one more goes past it.
    Frames(31);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_TRUE(anim.isPlaying());
    Frames(14);  // two frames of 0.1 s: the pass is over
    EXPECT_FALSE(shown.activeSelf());
    int hidden = 0;
    // The limit lies above the longest pause allowed, so a replay that never comes fails the check
    // below instead of looping for ever.
    while (!shown.activeSelf() && hidden < 400) {
        Frames(1);
        ++hidden;
    }
    // The pause lasts 2 to 5 s. Part of it may already have passed within the 14 frames above, so
    // they are taken off the lower bound.
    EXPECT_GE(hidden, 2 * 60 - 14);
    EXPECT_LE(hidden, 5 * 60 + 1);
    EXPECT_TRUE(anim.isPlaying());

    engine::DestroyImmediate(replay);  // the pending replay and the end handler go with it
    // The animation lives on another object and outlasts the replay, so a handler left on it would
    // call into a destroyed component.
    EXPECT_TRUE(anim.onComplete.empty());
}

}  // namespace
}  // namespace Tavik
