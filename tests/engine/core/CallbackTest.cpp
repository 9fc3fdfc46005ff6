#include <gtest/gtest.h>

#include "engine/core/Callback.h"

using namespace engine;

namespace {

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
    EXPECT_EQ(s, "abcacd");
}

}  // namespace
