/*
 * Exercises the array, list, dictionary and list-building helpers at their edges: indices outside
 * the list, search windows, empty input, null elements and texts that do not parse. The containers
 * are local to each test, so no test depends on data another has changed. Where chance is
 * involved, the generators are seeded alike and compared, or the result is checked only for being
 * a member of the list.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/collections/ArrayExtension.h"
#include "foundation/collections/DictionaryExtension.h"
#include "foundation/collections/ListExtension.h"
#include "foundation/collections/ListUtil.h"

namespace {

namespace AE = Tavik::ArrayExtension;
namespace LE = Tavik::ListExtension;
using Ints = std::vector<int>;

TEST(ArrayExtension, WrappingGetAndSearches) {
    const std::vector<std::string> abc{"a", "b", "c"};
    EXPECT_EQ(AE::Get(abc, -1), "c");
    EXPECT_EQ(AE::Get(abc, 3), "a");
    EXPECT_EQ(AE::Get(abc, 4), "b");
    EXPECT_EQ(AE::Get(abc, -3), "a");
    // Negative indices reach back one length only: -3 lands on slot 0, while -4 throws. Past the
    // other end, 4 wraps to slot 1.
    EXPECT_THROW(AE::Get(abc, -4), std::out_of_range);
    EXPECT_THROW(AE::Get(std::vector<int>{}, 0), std::out_of_range);

    const Ints list{5, 1, 5, 2};
    EXPECT_EQ(AE::IndexOf(list, 5), 0);
    // The optional arguments are a start and a count. From 1 the next 5 is at slot 2; with a count
    // of 1 only slot 1 is looked at, so the result is -1.
    EXPECT_EQ(AE::IndexOf(list, 5, 1), 2);
    EXPECT_EQ(AE::IndexOf(list, 5, 1, 1), -1);
    EXPECT_EQ(AE::LastIndexOf(list, 5), 2);  // the defaults search the whole list
    // The start is where the backward walk begins: from slot 1 it meets the 5 in slot 0. Start 2
    // with count 2 covers slots 2 and 1, which misses the value 2 in slot 3.
    EXPECT_EQ(AE::LastIndexOf(list, 5, 1), 0);
    EXPECT_EQ(AE::LastIndexOf(list, 2, 2, 2), -1);
    EXPECT_EQ(AE::LastIndexOf(Ints{}, 2), -1);
    EXPECT_THROW(AE::IndexOf(list, 5, 5), std::out_of_range);
    EXPECT_THROW(AE::LastIndexOf(list, 5, 4), std::out_of_range);
}

TEST(ArrayExtension, BuildersAndTexts) {
    EXPECT_EQ(AE::Add(Ints{1, 2}, 3), (Ints{1, 2, 3}));
    EXPECT_EQ(AE::Splice(Ints{1, 2, 3, 4}, 1, 2), (Ints{2, 3}));
    // A count running past the end is cut to what is there, and a start past the end gives an
    // empty list instead of throwing.
    EXPECT_EQ(AE::Splice(Ints{1, 2, 3, 4}, 3, 5), (Ints{4}));
    EXPECT_EQ(AE::Splice(Ints{1, 2}, 5, 1), Ints{});
    // Order and repeats do not count, but a value held by only one of the lists, such as 3 below,
    // makes them differ.
    EXPECT_TRUE(AE::SimilarTo(Ints{1, 1, 2}, Ints{2, 1}));
    EXPECT_FALSE(AE::SimilarTo(Ints{1, 2}, Ints{1, 2, 3}));
    EXPECT_EQ(AE::Concat(Ints{1}, Ints{2, 3}), (Ints{1, 2, 3}));

    EXPECT_EQ(AE::Join({"a", "b"}, ", "), "a, b");
    EXPECT_EQ(AE::Join(std::vector<std::string>{}, ", "), "");
    EXPECT_EQ(AE::Join(std::vector<float>{1.5f, 0.1f}, "; "), "1.5; 0.1");
    EXPECT_EQ(AE::Join(Ints{1, 2, 3}, ""), "123");
    // A null element joins as empty text and keeps its separators, hence two dashes in a row.
    EXPECT_EQ(AE::Join(std::vector<const char*>{"a", nullptr, "c"}, "-"), "a--c");
}

TEST(ArrayExtension, RandomChoicesUseTheGivenGenerator) {
    engine::Random a(3), b(3);
    const Ints list{1, 2, 3, 4, 5, 6, 7, 8};
    Ints shuffled = list;
    AE::Shuffle(shuffled, a);
    Ints again = list;
    AE::Shuffle(again, b);
    EXPECT_EQ(shuffled, again);
    // The eight values are distinct, so a value lost in shuffling would show even though SimilarTo
    // ignores repeats.
    EXPECT_TRUE(AE::SimilarTo(shuffled, list));
    // Choosing from an empty list yields the element type's zero value, not an exception.
    EXPECT_EQ(AE::Choice(Ints{}), 0);
    EXPECT_EQ(AE::Choice(std::vector<const char*>{}), nullptr);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(AE::Has(list, AE::Choice(list, a)));
}

TEST(ArrayExtension, Statistics) {
    const std::vector<float> values{1, 2, 3, 4, 5};
    EXPECT_EQ(AE::Median(values), 3);
    EXPECT_EQ(AE::Median(std::vector<float>{3, 1, 2}), 2);
    // With an even count the lower middle value is taken: 1, 2, 3, 4 gives 2, not 2.5.
    EXPECT_EQ(AE::Median(std::vector<float>{4, 1, 3, 2}), 2);
    EXPECT_EQ(AE::Median(std::vector<float>{7}), 7);
    EXPECT_THROW(AE::Median(std::vector<float>{}), std::invalid_argument);
    const std::vector<float> three{3, 1, 2};
    // Divides by n - 1: the squared distances from the mean 2 add up to 2, and 2 / 2 is 1.
    EXPECT_EQ(AE::Variance(three), 1.0f);
    EXPECT_EQ(AE::StdDev(three), 1.0f);
    EXPECT_EQ(AE::Mean(three), 2.0f);
    EXPECT_EQ(three, (std::vector<float>{3, 1, 2}));
}

TEST(ListExtension, SwapForEachAndConversions) {
    Ints list{1, 2, 3};
    LE::Swap(list, 0, 2);
    EXPECT_EQ(list, (Ints{3, 2, 1}));
    // Only the first index throws when out of range; a bad second index leaves the list untouched,
    // so the order of the arguments matters.
    LE::Swap(list, 0, 3);
    EXPECT_EQ(list, (Ints{3, 2, 1}));
    EXPECT_THROW(LE::Swap(list, 3, 0), std::out_of_range);

    int calls = 0;
    // The 3 comes first, so one element is appended and four calls follow. push_back may move the
    // storage and leave v dangling, so the callback must not use v after it.
    LE::ForEach(list, [&](int& v) {
        ++calls;
        if (v == 3)
            list.push_back(9);  // seen: the count is read again
    });
    EXPECT_EQ(calls, 4);

    // Empty text converts to 0 and a leading blank is accepted, but text without a number throws.
    EXPECT_EQ(LE::ToIntArray(std::vector<std::string>{"7", "", " -3"}), (Ints{7, 0, -3}));
    EXPECT_EQ(LE::ToFloatArray(std::vector<std::string>{"1.5", ""}), (std::vector<float>{1.5f, 0}));
    EXPECT_THROW(LE::ToIntArray(std::vector<std::string>{"x"}), std::invalid_argument);
    EXPECT_EQ(LE::ToStringArray(std::vector<bool>{true, false}), (std::vector<std::string>{"True", "False"}));
}

TEST(DictionaryAndListUtil, Lookups) {
    const std::map<int, std::optional<std::string>> dict{{1, "x"}, {2, ""}, {3, std::nullopt}};
    EXPECT_TRUE(Tavik::DictionaryExtension::Has(dict, 1));
    // A key whose value is empty text or nullopt counts as missing, just like key 4, which is not
    // in the map.
    EXPECT_FALSE(Tavik::DictionaryExtension::Has(dict, 2));
    EXPECT_FALSE(Tavik::DictionaryExtension::Has(dict, 3));
    EXPECT_FALSE(Tavik::DictionaryExtension::Has(dict, 4));
    EXPECT_EQ(Tavik::DictionaryExtension::Get(std::map<std::string, int>{}, "k", 7), 7);

    EXPECT_EQ(Tavik::ListUtil::Populate(3, 4), (Ints{4, 4, 4}));
    EXPECT_EQ(Tavik::ListUtil::NumericList(5, 1, 2), (Ints{1, 3, 5, 7, 9}));
    // The last argument lists values to leave out: 1, 3, 5, 7, 9 without 3 and 9.
    EXPECT_EQ(Tavik::ListUtil::NumericList(5, 1, 2, Ints{3, 9}), (Ints{1, 5, 7}));
    EXPECT_EQ(Tavik::ListUtil::NumericArray(3, 2, 0), (Ints{2, 2, 2}));
    // Passing an exclusion list, even an empty one, also drops repeats: with step 0 the three 2s
    // become one.
    EXPECT_EQ(Tavik::ListUtil::NumericArray(3, 2, 0, Ints{}), (Ints{2}));
}

}  // namespace
