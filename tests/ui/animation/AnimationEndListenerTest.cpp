// Playing clips with an end callback, alone, delayed and in sequences.
#include "ClipFixture.h"
#include "ui/animation/AnimationEndListener.h"

namespace Tavik::testing {
namespace {

using Action = AnimationEndListener::ActionPreset;

// Plays clips through a listener and checks which clip runs, when its callback comes and what then
// happens to the object. Clips a and c last a quarter second and b half a second, so the time that
// has passed tells which clip can have ended. The listener sits on `holder` and its animation on a
// child, and the end action falls on the holder. Tests move time with Frames and Until, which
// gives -1 if its condition never comes true and so fails the time checks as well.
class AnimationEndListenerTest : public ClipTest {
protected:
    AnimationEndListenerTest() {
        AddClip("a", 0.25f);
        AddClip("b", 0.5f);
        AddClip("c", 0.25f);
    }
    /// A listener on `holder` whose animation sits on a child, as a toast's or a chest's does.
    AnimationEndListener& Listener(Action action) {
        engine::Object& art = scene().CreateObject("art", &holder);
        engine::Animation& anim = Anim(art, {"a", "b", "c"});
        return holder.AddComponent<AnimationEndListener>([&](AnimationEndListener& l) {
            l.anim = &anim;
            l.onEndAction = action;
        });
    }
    engine::Object& holder = scene().CreateObject("holder");
};

TEST_F(AnimationEndListenerTest, AClipEndsSilentlyOrWithTheObjectsEndAction) {
    AnimationEndListener& quiet = Listener(Action::None);
    quiet.Play("b");
    // With neither an end action nor a callback, no end event is put on the clip.
    EXPECT_TRUE(quiet.anim->state("b")->events().empty());
    EXPECT_TRUE(quiet.isPlaying());
    EXPECT_EQ(quiet.lastPlayedClip, "b");

    // A second listener on the same holder, with an animation of its own. The first has no end
    // action, so only this one can switch the holder off.
    AnimationEndListener& closing = Listener(Action::Deactivate);
    holder.setActive(false);
    closing.Play("a");  // playing switches the object on
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_EQ(closing.anim->state("a")->events().size(), 1u);
    const double seconds = Until([&] { return !holder.activeSelf(); });
    EXPECT_NEAR(seconds, 0.25, 0.02);
}

TEST_F(AnimationEndListenerTest, APendingCallbackRunsAtTheNextEndBeforeTheObjectIsDestroyed) {
    AnimationEndListener& listener = Listener(Action::Destroy);
    // Turns false once the object is gone, so it can be asked without touching the object itself.
    engine::Ref<engine::Object> alive(holder);
    bool ranWhileAlive = false;
    listener.Play("a", {[&] { ranWhileAlive = static_cast<bool>(alive); }});
    Frames(5);
    listener.Play("b");  // no callback of its own: the pending one stays
    Frames(20);
    EXPECT_FALSE(ranWhileAlive);  // a was cut off; b has not ended yet
    // The listener goes with its holder and must not be used after this.
    Until([&] { return !alive; });
    EXPECT_TRUE(ranWhileAlive);
}

TEST_F(AnimationEndListenerTest, ASequenceWaitsOnceThenPlaysEachClipAtTheEndOfTheLast) {
    AnimationEndListener& listener = Listener(Action::None);
    bool done = false;
    listener.PlaySequence(0.5f, {"a", "b", "c"}, {[&] { done = true; }});
    EXPECT_EQ(listener.lastPlayedClip, "");
    // Each wait counts from the one before: the delay of 0.5, then a's 0.25, b's 0.5 and c's 0.25.
    EXPECT_NEAR(Until([&] { return listener.lastPlayedClip == "a"; }), 0.5, 0.02);
    EXPECT_NEAR(Until([&] { return listener.lastPlayedClip == "b"; }), 0.25, 0.02);
    EXPECT_NEAR(Until([&] { return listener.lastPlayedClip == "c"; }), 0.5, 0.02);
    EXPECT_NEAR(Until([&] { return done; }), 0.25, 0.02);

    // Stop drops what is left: no further clip, no callback.
    done = false;
    listener.PlaySequence({"b", "a"}, {[&] { done = true; }});
    Frames(10);
    listener.Stop();
    // One second is more than the rest of b and all of a would need.
    Frames(60);
    EXPECT_EQ(listener.lastPlayedClip, "b");
    EXPECT_FALSE(done);
    EXPECT_FALSE(listener.anim->isPlaying());
}

TEST_F(AnimationEndListenerTest, ALaterPlayCancelsAStartStillWaitingAndAMissingClipIsSkipped) {
    AnimationEndListener& listener = Listener(Action::None);
    bool ended = false;
    listener.Play(0.5f, "a", {[&] { ended = true; }});
    // The waiting start takes its callback with it, unlike a clip that had already begun.
    listener.Play("b");
    Frames(60);
    EXPECT_EQ(listener.lastPlayedClip, "b");
    EXPECT_FALSE(ended);

    listener.Play("no such clip", {[&] { ended = true; }});
    EXPECT_EQ(listener.lastPlayedClip, "b");
    Frames(60);
    EXPECT_FALSE(ended);

    listener.Resume(0.5f, "b", {[&] { ended = true; }}, 2);
    // The 0.5 is a share of the clip: half of b leaves 0.25 s, which at speed 2 takes 0.125 s.
    EXPECT_NEAR(Until([&] { return ended; }), 0.125, 0.02);
}

TEST_F(AnimationEndListenerTest, AsAToastsClipPlayerItPlaysTheDefaultClipFromItsStart) {
    AnimationEndListener& listener = Listener(Action::None);
    IClipPlayer& player = listener;
    EXPECT_FLOAT_EQ(player.clipLength(), 0.25f);
    holder.setActive(false);
    // A leftover time shows that Play rewinds instead of going on from 0.2.
    listener.anim->state("a")->setTime(0.2f);
    player.Play();
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_TRUE(listener.anim->IsPlaying("a"));
    EXPECT_EQ(listener.anim->state("a")->time(), 0);
    player.Stop();
    EXPECT_FALSE(listener.isPlaying());
}

}  // namespace
}  // namespace Tavik::testing
