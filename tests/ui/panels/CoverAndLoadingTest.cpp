/*
 * Runs the loading screen and the fading cover against real tweens, frame by frame. A request sets
 * up a tween and holds one callback, which runs when the tween has ended; a newer request takes
 * the place of the pending one. The loading screen can also be put straight into an end state, in
 * which case the callback runs at once. The shared counter tells how many requests were answered.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/panels/LoadingController.h"
#include "ui/panels/PanelFixture.h"
#include "ui/panels/TranstionController.h"

namespace {

using Tavik::LoadingState;

class CoverAndLoadingTest : public PanelTest {
protected:
    CoverAndLoadingTest() {
        engine::Object& holder = scene().CreateObject("Screens");
        // The holder stays inactive while it is being built, so the components don't start until
        // their tween fields are assigned and it is activated below.
        holder.setActive(false);
        engine::Object& mask = scene().CreateObject("Mask", &holder);
        mask.AddComponent<engine::widgets::Widget>();
        tween = &mask.AddComponent<engine::widgets::AlphaTween>([](engine::widgets::AlphaTween& t) {
            t.from = 0;
            t.to = 1;
            t.duration = 0.5f;
        });
        loading =
            &holder.AddComponent<Tavik::LoadingController>([this](Tavik::LoadingController& l) { l.animMask = tween; });
        engine::Object& coverObject = scene().CreateObject("Cover", &holder);
        coverObject.AddComponent<engine::widgets::Widget>();
        fade = &coverObject.AddComponent<engine::widgets::ColorTween>();
        cover = &coverObject.AddComponent<Tavik::TranstionController>(
            [this](Tavik::TranstionController& c) { c.tweenColor = fade; });
        holder.setActive(true);
    }

    engine::widgets::AlphaTween* tween = nullptr;
    engine::widgets::ColorTween* fade = nullptr;
    Tavik::LoadingController* loading = nullptr;
    Tavik::TranstionController* cover = nullptr;
    int calls = 0;
    engine::Callback<> count{[this] { ++calls; }};
};

TEST_F(CoverAndLoadingTest, TheLoadingScreenReachesEachStateBeforeItCallsBack) {
    EXPECT_FALSE(tween->enabled());
    loading->Init(LoadingState::Opening, count);
    EXPECT_EQ(loading->state(), LoadingState::Opening);
    // The mask's 0.5 second tween is still running after 20 frames and done by 35, which brackets
    // the moment of the callback.
    Frames(20);
    EXPECT_EQ(calls, 0);
    Frames(15);
    EXPECT_EQ(loading->state(), LoadingState::Opened);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(tween->value(), 1);

    loading->Init(LoadingState::Closing, count);
    loading->Init(LoadingState::Closing, count);  // the pending callback is replaced, not added
    Frames(35);
    EXPECT_EQ(loading->state(), LoadingState::Closed);
    // One call from opening plus one for the two closing requests.
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(tween->value(), 0);

    // Opened and Closed are end states: the mask jumps to its value and the callback runs inside
    // Init, with no frames between.
    loading->Init(LoadingState::Opened, count);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(tween->value(), 1);
    loading->Init(LoadingState::Closed, count);
    EXPECT_EQ(calls, 4);
    EXPECT_FLOAT_EQ(tween->value(), 0);
    EXPECT_FALSE(tween->enabled());
}

TEST_F(CoverAndLoadingTest, TheCoverFadesToBlackAndBackThenCallsTheLatestRequest) {
    cover->ToggleVisible(false);
    EXPECT_FALSE(cover->object().activeSelf());
    int first = 0;
    // Replaced by the next line before its fade ends, so this callback is never run.
    cover->Exit([&] { ++first; });
    cover->Exit(count);
    // Exit also reactivates the cover that was hidden above.
    EXPECT_TRUE(cover->object().activeSelf());
    // Both ends are black and only alpha moves, from 0 to 1.
    EXPECT_EQ(fade->from, (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(fade->to, (engine::Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(fade->duration, 0.3f);
    Frames(25);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(calls, 1);

    // Entering starts from full black and takes 1 second against 0.3 for leaving, hence the longer
    // run of frames.
    cover->Enter(count);
    EXPECT_FLOAT_EQ(fade->duration, 1.0f);
    EXPECT_EQ(fade->from, (engine::Color{0, 0, 0, 1}));
    Frames(65);
    EXPECT_EQ(calls, 2);
    cover->ToggleVisible(false);
    EXPECT_FALSE(fade->enabled());
}

}  // namespace
