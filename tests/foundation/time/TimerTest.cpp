#include <string>

#include <gtest/gtest.h>

#include "foundation/time/TimerBase.h"

namespace {

/// The answers of `updates` updates of `step` seconds each, as a row of 0 and 1.
std::string Answers(Tavik::TimerBase& timer, int updates, float step) {
    std::string row;
    for (int i = 0; i < updates; ++i)
        row += timer.Update(step) ? '1' : '0';
    return row;
}

TEST(TimerTest, EachKindFiresOnItsUpdates) {
    Tavik::OnceTimer once(1);
    EXPECT_EQ(Answers(once, 5, 0.5f), "00100");  // a sum of exactly 1 is not past the delay
    EXPECT_TRUE(once.isOver());
    EXPECT_EQ(once.remain(), 0);

    // Past the delay at 1.25 s; the sum from there first exceeds 0.5 at 1.75 s, then every 0.75 s.
    Tavik::RepeatTimer repeat(1, 0.5f);
    EXPECT_EQ(Answers(repeat, 13, 0.25f), "0000001001001");

    Tavik::DurationTimer duration(0, 1);
    EXPECT_EQ(Answers(duration, 6, 0.25f), "111100");
    EXPECT_TRUE(duration.isOver());

    Tavik::ForeverTimer forever(0.5f);
    EXPECT_EQ(Answers(forever, 6, 0.25f), "001111");
    EXPECT_FALSE(forever.isOver());
}

TEST(TimerTest, PauseKeepsTheSumsAndResetStartsOver) {
    Tavik::OnceTimer timer(1);
    timer.Update(0.5f);
    timer.Pause();
    EXPECT_EQ(Answers(timer, 4, 0.5f), "0000");
    EXPECT_FLOAT_EQ(timer.remain(), 0.5f);
    timer.Resume();
    EXPECT_EQ(Answers(timer, 2, 0.5f), "01");

    timer.Reset();
    EXPECT_FALSE(timer.isOver());
    EXPECT_FLOAT_EQ(timer.remain(), 1);
    EXPECT_EQ(Answers(timer, 3, 0.5f), "001");

    Tavik::ForeverTimer forever(0);
    forever.Kill();
    EXPECT_EQ(Answers(forever, 2, 1), "00");
    forever.Reset();
    EXPECT_EQ(Answers(forever, 1, 1), "1");
}

}  // namespace
