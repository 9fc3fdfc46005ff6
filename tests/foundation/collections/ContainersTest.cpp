/*
 * Checks a ring buffer, a least-recently-used cache and an enum-indexed array at their limits:
 * what is dropped when they are full, what an absent entry reads as, and which arguments are
 * refused.
 */
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "foundation/collections/CircularBuffer.h"
#include "foundation/collections/EnumWrapper.h"
#include "foundation/collections/LRUCache.h"

namespace {

TEST(CircularBuffer, KeepsTheNewestAndPrintsInSlotOrder) {
    Tavik::CircularBuffer<std::string> ring(3);
    ring.Add("a");
    ring.Add("b");
    EXPECT_EQ(ring.ToString(), "a, b");
    EXPECT_EQ(ring[1], "b");
    ring.Add("c");
    ring.Add("d");
    EXPECT_EQ(ring.Count(), 3);
    EXPECT_EQ(ring[0], "b");
    EXPECT_EQ(ring[2], "d");
    EXPECT_EQ(std::vector<std::string>(ring.begin(), ring.end()), (std::vector<std::string>{"b", "c", "d"}));
    // "d" took over the slot of "a", so the slots hold d, b, c. Indexing and iteration start at
    // the oldest element instead and give b, c, d.
    EXPECT_EQ(ring.ToString(), "d, b, c");
    EXPECT_THROW(ring[3], std::out_of_range);

    ring.Clear();
    ring.Add("x");
    EXPECT_EQ(ring.Count(), 1);
    EXPECT_EQ(ring[0], "x");
    EXPECT_THROW(Tavik::CircularBuffer<int>(0), std::invalid_argument);
}

TEST(LRUCache, EvictsTheLeastRecentlyUsed) {
    Tavik::LRUCache<std::string, int> cache(2);
    cache.Add("A", 1);
    cache.Add("B", 2);
    // This read counts as a use and makes "B" the oldest entry, so adding "C" evicts "B" and not
    // "A".
    EXPECT_EQ(cache.Get("A"), 1);
    cache.Add("C", 3);
    EXPECT_FALSE(cache.Has("B"));
    EXPECT_TRUE(cache.Has("A") && cache.Has("C"));

    // Replacing a held key's value does not refresh it.
    Tavik::LRUCache<std::string, int> other(2);
    other.Add("A", 1);
    other.Add("B", 2);
    other.Add("A", 5);
    other.Add("C", 3);
    EXPECT_FALSE(other.Has("A"));
    EXPECT_EQ(other.Get("B"), 2);

    Tavik::LRUCache<std::string, glm::vec3> vectors(2);
    // A miss returns a zero value and stores nothing. Has is what tells a miss from a stored zero.
    EXPECT_EQ(vectors.Get("none"), glm::vec3(0));
    EXPECT_EQ(vectors.Count(), 0);
    vectors.Add("x", glm::vec3(1));
    vectors.Remove("x");
    EXPECT_FALSE(vectors.Has("x"));
}

TEST(EnumWrapper, OneSlotPerMember) {
    enum class Slot { Head, Body, Feet };
    Tavik::EnumWrapper<Slot, int, 3> values;
    values[Slot::Body] = 4;
    EXPECT_EQ(values[Slot::Head], 0);
    EXPECT_EQ(values[Slot::Body], 4);
    // With three slots, 3 is the first value past Feet.
    EXPECT_THROW(values[static_cast<Slot>(3)], std::out_of_range);
}

}  // namespace
