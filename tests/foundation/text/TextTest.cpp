/*
 * Exercises the text helpers: a builder that chains onto a reused buffer, the formatting and
 * joining functions, and the readers that turn short texts into numbers, vectors, rotations and
 * colours. The builder's shared buffer belongs to one thread and is emptied by each new chain, so
 * a result has to be copied out before the next chain starts. The vector readers remember earlier
 * answers, which is why some texts are read several times with different defaults.
 */
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/text/StringExtension.h"
#include "foundation/text/StringOp.h"
#include "foundation/text/StringUtil.h"

namespace {

using namespace Tavik;
namespace SE = StringExtension;

TEST(StringOp, ChainsOnOneSharedBuffer) {
    // Taking the chain as a std::string keeps the text when the next i() empties the buffer. The
    // uint8_t is appended as the number 7, not as a character.
    const std::string first = StringOp::i() + "a" + 1 + true + 'c' + 2.5f + std::string("s") + uint8_t{7};
    EXPECT_EQ(first, "a1Truec2.5s7");
    EXPECT_EQ((StringOp::i() + "b").ToString(), "b");  // starts over
    const char* none = nullptr;
    EXPECT_EQ((StringOp::small() + "x" + none + std::vector<char>{'y', 'z'}).ToString(), "xyz");

    StringOp op = StringOp::Create(8);
    op + "  a-b-a  ";
    // Each call changes op itself: "a-b-a", then "<>-b-<>", then "<>-B-<>". Remove(0, 3) below
    // works on that last text and cuts "<>-".
    EXPECT_EQ(op.Trim().Replace("a", "<>").ToUpper().ToString(), "<>-B-<>");
    op.Remove(0, 3);
    EXPECT_EQ(op.ToString(), "B-<>");
    op.setLength(1);
    EXPECT_EQ(op.ToString(), "B");
    EXPECT_THROW(op.Remove(0, 2), std::out_of_range);
    EXPECT_THROW(op.Replace("", "x"), std::invalid_argument);

    StringOp blank = StringOp::Create(4);
    blank + "   ";
    EXPECT_EQ(blank.Trim().ToString(), "");
    EXPECT_EQ(blank.Clear().Length(), 0);
}

TEST(StringOp, AnotherThreadGetsItsOwnBuffer) {
    std::vector<std::string> logged;
    engine::Log::SetEcho(false);
    engine::Log::SetThreadedListener([](engine::LogLevel, const std::string& line,
                                        void* into) { static_cast<std::vector<std::string>*>(into)->push_back(line); },
                                     &logged);
    // A reference into this thread's buffer, not a copy: had the other thread written to the same
    // buffer, "main" would be gone by the check below.
    StringOp& mine = StringOp::i() + "main";
    std::string other;
    std::thread([&] { other = (StringOp::i() + "other").ToString(); }).join();
    EXPECT_EQ(other, "other");
    EXPECT_EQ(mine.ToString(), "main");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Execute from another thread."), std::string::npos);
}

TEST(StringUtil, FormatConcatJoinCombine) {
    EXPECT_EQ(StringUtil::Format("{0}-{1:00}", "a", 5), "a-05");
    EXPECT_EQ(StringUtil::Format("{0}", std::vector<engine::FormatArg>{}), "");
    EXPECT_EQ(StringUtil::Format("", std::vector<engine::FormatArg>{1}), "");
    // An empty optional adds nothing, so True follows the 1 directly.
    EXPECT_EQ(StringUtil::Concat("a", 1, std::optional<int>(), true), "a1True");
    EXPECT_EQ(StringUtil::Concat(std::vector<std::string>{"x", "y"}), "xy");
    EXPECT_EQ(StringUtil::Join(", ", std::vector<int>{1, 2, 3}), "1, 2, 3");
    EXPECT_EQ(StringUtil::Join(", ", std::vector<int>{}), "");
    // A leading empty part brings no separator, but a later one does, so "a", "", "b" gives two
    // slashes.
    EXPECT_EQ(StringUtil::Combine({"", "a", "b"}), "a/b");
    EXPECT_EQ(StringUtil::Combine({"a", ""}), "a/");
    EXPECT_EQ(StringUtil::Combine({"a", "", "b"}), "a//b");
}

TEST(StringExtension, CutsAndArrays) {
    // Only the size of a negative count matters: -2 takes two characters, where dropping two from
    // the end would leave "a".
    EXPECT_EQ(SE::Left("abc", -2), "ab");
    EXPECT_EQ(SE::Right("abc", 5), "abc");
    EXPECT_EQ(SE::Right("h\u00e9llo", 4), "\u00e9llo");  // characters, not bytes
    EXPECT_EQ(SE::Left("", 3), "");
    EXPECT_EQ(SE::EnsureNotStartWith("//a", "/"), "/a");
    EXPECT_EQ(SE::ToIntArray("7"), std::vector<int>{7});
    EXPECT_EQ(SE::ToIntArray("10,20"), (std::vector<int>{10, 20}));
    // Without a comma each digit becomes its own entry; with one, the parts are read as whole
    // numbers.
    EXPECT_EQ(SE::ToIntArray("102"), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(SE::ToIntArray(""), std::vector<int>{});
    EXPECT_THROW(SE::ToIntArray("1x"), std::invalid_argument);
    EXPECT_EQ(SE::ToFloatArray("1.5,-2"), (std::vector<float>{1.5f, -2}));
}

TEST(StringExtension, VectorReaders) {
    // A lone number counts quarter turns about y, so 1 gives 90 here and "3" gives 270 below.
    EXPECT_EQ(SE::ToVector3("1"), glm::vec3(0, 90, 0));
    EXPECT_EQ(SE::ToVector3("1,2,3"), glm::vec3(1, 2, 3));
    EXPECT_EQ(SE::ToVector3(",5,"), glm::vec3(0, 5, 0));
    EXPECT_EQ(SE::ToVector3("0"), glm::vec3(0));
    EXPECT_EQ(SE::ToVector2("3"), glm::vec2(0, 270));
    EXPECT_THROW(SE::ToVector3("1,2"), std::out_of_range);
    EXPECT_THROW(SE::ToVector3("1,b,3"), std::invalid_argument);

    // The forms with a default never answer with another call's default.
    EXPECT_EQ(SE::ToVector3("1,2", {9, 9, 9}), glm::vec3(1, 2, 9));
    // The same text as the call before with another default: a remembered (1, 2, 9) would show up
    // here as a wrong 9.
    EXPECT_EQ(SE::ToVector3("1,2", {5, 5, 5}), glm::vec3(1, 2, 5));
    EXPECT_EQ(SE::ToVector3(",5,", {9, 9, 9}), glm::vec3(9, 5, 9));  // ",5," is cached as (0, 5, 0)
    EXPECT_EQ(SE::ToVector3("", {4, 4, 4}), glm::vec3(4));
    // With a default, a lone number is simply the first component and not a count of quarter
    // turns.
    EXPECT_EQ(SE::ToVector2("7", {1, 1}), glm::vec2(7, 1));

    const glm::quat quarter = SE::ToQuaternion("1");
    EXPECT_NEAR(glm::angle(quarter), glm::radians(90.0f), 1e-5);
    EXPECT_EQ(SE::ToQuaternion(""), glm::quat(1, 0, 0, 0));
}

TEST(StringExtension, Colours) {
    EXPECT_EQ(SE::ToColor("#FF0000"), (engine::Color{1, 0, 0, 1}));
    // In the short form each digit is doubled, so 0f08 reads as 00, ff, 00 and alpha 88.
    EXPECT_EQ(SE::ToColor("#0f08"), (engine::Color{0, 1, 0, 0x88 / 255.0f}));
    EXPECT_EQ(SE::ToColor("Teal"), (engine::Color{0, 128 / 255.0f, 128 / 255.0f, 1}));
    EXPECT_EQ(SE::ToColor("#12345"), engine::Color::Clear());
    EXPECT_EQ(SE::ToColor("nocolour"), engine::Color::Clear());
}

}  // namespace
