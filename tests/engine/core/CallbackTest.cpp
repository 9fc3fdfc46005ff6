/*
 * Tests the three callback types: Callback and its tie to an owner, Relay with its newest-first
 * dispatch, and CallbackList with its in-order calls and one-shots. The last test counts heap
 * allocations through the address sanitizer's hooks, and is skipped where those are not linked in.
 */
#include <atomic>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Callback.h"

// The address sanitizer's allocator reports every block it hands out to a hook, when asked to.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc)(const volatile void*, std::size_t),
                                                         void (*free)(const volatile void*)) __attribute__((weak));

using namespace engine;

namespace {

// Switched on just around the measured calls, so allocations by the setup and by the test
// framework are not counted. Atomic because the hook runs on whichever thread allocates.
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};

void CountAllocation(const volatile void*, std::size_t) {
    if (counting)
        ++allocations;
}
void IgnoreRelease(const volatile void*) {}  // the hooks are taken only in pairs

// Die lets a test end the owner while the object is still in scope, so `hits` can be read
// afterwards.
struct Owner : Tracked {
    int hits = 0;
    void Hit() { ++hits; }
    void Die() { Kill(); }
};

TEST(Callback, DoesNothingOnceItsOwnerDiesAndComparesForRemoval) {
    Owner o;
    Callback<> cb(&o, &Owner::Hit);
    EXPECT_TRUE(cb());
    EXPECT_EQ(cb, Callback<>(&o, &Owner::Hit));
    int n = 0;
    Callback<> lambda([&] { ++n; });
    Callback<> copy = lambda;
    EXPECT_EQ(copy, lambda);
    EXPECT_FALSE(Callback<>([&] { ++n; }) == lambda) << "two lambdas are two callbacks";
    o.Die();
    EXPECT_FALSE(cb());
    EXPECT_EQ(o.hits, 1);
}

TEST(Relay, DispatchesLastAddedFirstAndToleratesChangesWhileRunning) {
    Relay<int> relay;
    std::vector<std::string> order;
    Callback<int> second([&](int) { order.push_back("second"); });
    relay.Add([&](int) { order.push_back("first"); });
    relay.Add(second);
    relay.Add([&](int) {
        order.push_back("third");
        relay.Remove(second);  // not yet run: must not run
        relay.Add([&](int) { order.push_back("late"); });
    });
    relay.Dispatch(1);
    EXPECT_EQ(order, (std::vector<std::string>{"third", "first"}));
    order.clear();
    relay.Dispatch(2);
    // Only the front is checked, because "third" runs again here and adds one more "late" for the
    // next dispatch.
    EXPECT_EQ(order.front(), "late");
}

TEST(CallbackList, RunsInOrderAndDropsOneShots) {
    CallbackList<> list;
    std::string s;
    list.Add([&] { s += "a"; });
    list.Add([&] { s += "b"; }, true);
    list.Add([&] {
        s += "c";
        list.Add([&] { s += "d"; });
    });
    list.Invoke();
    list.Invoke();
    // The first pass gives "abc": d is added during it and has to wait. The second gives "acd",
    // with the one-shot b gone and another d waiting.
    EXPECT_EQ(s, "abcacd");
}

}  // namespace

namespace {

struct Tally : Tracked {
    int hits = 0;
    void Hit(int n) { hits += n; }
    void Peek(int) const {}
};

TEST(Callback, CopiesAndDispatchesWithoutTheHeap) {
    // A weak symbol that was not linked has a null address.
    if (!__sanitizer_install_malloc_and_free_hooks)
        GTEST_SKIP() << "needs the address sanitizer's allocation hook";
    ASSERT_TRUE(__sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreRelease));

    Tally a, b;
    Relay<int> relay;
    relay.Add({&a, &Tally::Hit});
    relay.Add({&b, &Tally::Hit});
    relay.Add({&b, &Tally::Peek});
    CallbackList<int> list;
    list.Add({&a, &Tally::Hit});
    const std::string text(100, 'x');  // too big to live inside the callback
    Callback<int> big([text, &b](int) { b.hits += static_cast<int>(text.size()); });

    counting = true;
    Callback<int> member(&a, &Tally::Hit);
    Callback<int> copy = member;
    // Kept in a bool and checked later, so that no test macro runs while allocations are counted.
    const bool same = copy == Callback<int>(&a, &Tally::Hit);
    copy(1);
    relay.Dispatch(2);
    list.Invoke(3);
    Callback<int> bigCopy = big;
    bigCopy(0);
    counting = false;

    EXPECT_EQ(allocations, 0);
    EXPECT_TRUE(same);
    // Copy 1, relay 2 and list 3 make 6. For b, relay 2 and the text's 100 characters make 102, as
    // Peek adds nothing.
    EXPECT_EQ(a.hits, 6);
    EXPECT_EQ(b.hits, 102);
    EXPECT_EQ(bigCopy, big) << "copies of a heap lambda share one target";
    Callback<int> moved = std::move(big);
    EXPECT_FALSE(big) << "a moved-from callback is empty, not one that runs a target it lost";
    EXPECT_TRUE(moved(0));
}

}  // namespace
