/*
 * Drives a loading panel through its states by running frames, and counts the completion callbacks
 * it makes. Opening and Closing finish after a delay, whereas Opened completes inside Init. The
 * process time set before Closing shortens that delay, and a new Init replaces a pending change.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/core/Object.h"
#include "game/screens/scenes/PanelGameLoading.h"

namespace {

class PanelGameLoadingTest : public EngineTest {
protected:
    PanelGameLoading& loading = scene().CreateObject("Loading").AddComponent<PanelGameLoading>();
    int calls = 0;
    engine::Callback<> Count() {
        return engine::Callback<>([this] { ++calls; });
    }
};

TEST_F(PanelGameLoadingTest, OpeningAndClosingTakeTheirRealTimeDelays) {
    loading.Init(Tavik::LoadingState::Opening, Count());
    Frames(3);
    EXPECT_EQ(loading.state(), Tavik::LoadingState::Opening);
    Frames(6);
    EXPECT_EQ(loading.state(), Tavik::LoadingState::Opened);
    EXPECT_EQ(calls, 1);

    // A start that took 3 s of real time leaves 0.1 s of the nominal second.
    loading.SetProcessTime(3 * 0.5f);
    EXPECT_FLOAT_EQ(loading.GetClosingDelay(), 0.1f);
    loading.SetProcessTime(-1);
    EXPECT_FLOAT_EQ(loading.GetClosingDelay(), 1.0f);
    loading.SetProcessTime(0.25f);
    // Taking 0.25 from the nominal second leaves 0.75 s, or 45 frames at 60 a second, which falls
    // between the checks at 40 and 50 frames.
    loading.Init(Tavik::LoadingState::Closing, Count());
    Frames(40);
    EXPECT_EQ(loading.state(), Tavik::LoadingState::Closing);
    Frames(10);
    EXPECT_EQ(loading.state(), Tavik::LoadingState::Closed);
    EXPECT_EQ(calls, 2);
}

TEST_F(PanelGameLoadingTest, ANewChangeDropsThePendingOneAndItsCallback) {
    int replaced = 0;
    loading.Init(Tavik::LoadingState::Closing, engine::Callback<>([&replaced] { ++replaced; }));
    loading.Init(Tavik::LoadingState::Opened, Count());
    EXPECT_EQ(loading.state(), Tavik::LoadingState::Opened);
    EXPECT_EQ(calls, 1) << "Opened completes at once";
    // Runs past the nominal second of closing, so a Closing that was still pending would show
    // here.
    Frames(90);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(loading.state(), Tavik::LoadingState::Opened);
}

}  // namespace
