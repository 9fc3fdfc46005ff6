/*
 * Checks the values that game data is held in, the listeners that hear them change, and the
 * context that finds them by key. A DataValue carries its type along with its contents; a
 * PropertyData holds one and calls its listeners with the new and the old value when the two
 * differ. A DataContext maps keys to such properties and passes SetData on to them. GameContext is
 * one instance for the whole process, so its tests share state: the one that expects no context
 * yet has to run before any other use of it.
 */
#include <optional>

#include <gtest/gtest.h>

#include "foundation/math/BigInteger.h"
#include "storage/binding/DataContext.h"

using namespace Tavik;

namespace {

// Records each call as a pair of new and old value. The listener holds this object's address, so a
// Heard must stay where it is and outlive the changes it listens to.
struct Heard {
    std::vector<std::pair<DataValue, DataValue>> calls;
    ValueChangedDelegate listener{[this](const DataValue& now, const DataValue& old) { calls.emplace_back(now, old); }};
};

class GameContext : public DataContextOf<GameContext> {
public:
    // The optional tells two cases apart: empty means that Init has not run, a null pointer inside
    // means that it ran before the context was published.
    static inline std::optional<DataContext*> contextDuringInit;

protected:
    void Init() override {
        contextDuringInit = DataContext::context();
        AddData("COIN", std::make_shared<PropertyDataOf<int>>(3));
        AddData("SETTING_USE_SFX", std::make_shared<PropertyDataOf<bool>>(true));
    }

private:
    // The constructor is private, so the base needs this to create the instance.
    friend class DataContextOf<GameContext>;
    GameContext() = default;
};

}  // namespace

TEST(DataValue, EqualOnlyWithTheSameTypeAndContents) {
    EXPECT_EQ(DataValue(), DataValue());
    EXPECT_EQ(DataValue(5), DataValue(5));
    EXPECT_NE(DataValue(1), DataValue(1.0f));
    EXPECT_NE(DataValue(1), DataValue(true));
    EXPECT_NE(DataValue(), DataValue(0));
    EXPECT_EQ(DataValue("COIN"), DataValue(std::string("COIN")));
    // A pointer converts to bool more readily than to std::string, so text literals need handling
    // of their own.
    EXPECT_TRUE(DataValue("x").Is<std::string>());  // a literal is a text, not a flag
    EXPECT_EQ(DataValue::Object(BigInteger(7)), DataValue::Object(BigInteger(7)));
    EXPECT_NE(DataValue::Object(BigInteger(7)), DataValue(7));
    // As does not convert: an int read as a float throws, even where the number would fit.
    EXPECT_THROW(DataValue(5).As<float>(), InvalidCastException);
}

TEST(PropertyData, ChangesAreHeardOnlyWhenTheValueDiffers) {
    PropertyData coin(DataValue(5));
    Heard heard;
    coin.AddListener(heard.listener);
    coin.SetValue(5);
    EXPECT_TRUE(heard.calls.empty());
    // The same number in another type counts as a change.
    coin.SetValue(5.0f);
    ASSERT_EQ(heard.calls.size(), 1u);
    EXPECT_EQ(heard.calls[0].first, DataValue(5.0f));
    EXPECT_EQ(heard.calls[0].second, DataValue(5));

    // Twice added, twice called; removed once, once called.
    coin.AddListener(heard.listener);
    coin.SetValue(6);
    // One call from before plus two for the doubled listener makes 3; after one removal the next
    // change adds a single call.
    EXPECT_EQ(heard.calls.size(), 3u);
    coin.RemoveListener(heard.listener);
    coin.SetValue(7);
    EXPECT_EQ(heard.calls.size(), 4u);
    coin.RemoveListener(heard.listener);
    coin.RemoveListener(heard.listener);  // not there: nothing
    coin.SetValue(8);
    EXPECT_EQ(heard.calls.size(), 4u);
}

TEST(PropertyData, NestedChangesRunToTheirEndFirst) {
    PropertyData value(DataValue(0));
    std::vector<std::string> order;
    value.AddListener(ValueChangedDelegate([&](const DataValue& now, const DataValue& old) {
        order.push_back("A " + std::to_string(now.As<int>()) + "<-" + std::to_string(old.As<int>()));
        // Sets the value again from inside the notification; the check for 1 keeps this from
        // recursing without end.
        if (now.As<int>() == 1)
            value.SetValue(2);
    }));
    Heard late;
    value.AddListener(ValueChangedDelegate([&](const DataValue& now, const DataValue& old) {
        order.push_back("B " + std::to_string(now.As<int>()) + "<-" + std::to_string(old.As<int>()));
        value.AddListener(late.listener);  // joins from the next change on
    }));
    value.SetValue(1);
    // The inner change to 2 reaches both listeners before B hears of the outer one. B then gets
    // 1<-0 although the value is already 2, so a listener must not take its argument for the
    // current value.
    EXPECT_EQ(order, (std::vector<std::string>{"A 1<-0", "A 2<-1", "B 2<-1", "B 1<-0"}));
    EXPECT_TRUE(late.calls.empty());
    EXPECT_EQ(value.Value(), DataValue(2));
}

TEST(PropertyData, AListenerOfADestroyedObjectIsNotCalled) {
    struct Widget : engine::Tracked {
        int calls = 0;
    };
    PropertyData value;
    auto widget = std::make_unique<Widget>();
    Widget* raw = widget.get();
    // The first argument names the object that the listener depends on; once that Tracked object
    // is gone, the listener is skipped and no longer counted.
    value.AddListener(ValueChangedDelegate(raw, [raw](const DataValue&, const DataValue&) { ++raw->calls; }));
    value.SetValue(1);
    EXPECT_EQ(raw->calls, 1);
    widget.reset();
    value.SetValue(2);  // would touch freed memory if it were called
    EXPECT_EQ(value.listenerCount(), 0u);
}

TEST(PropertyData, TypedViewsReadZeroWhenAbsent) {
    EXPECT_EQ(PropertyDataOf<int>().typedValue(), 0);
    EXPECT_FALSE(PropertyDataOf<bool>().typedValue());
    EXPECT_EQ(PropertyDataOf<float>().typedValue(), 0.0f);
    PropertyDataOf<int> typed(4);
    EXPECT_EQ(typed.typedValue(), 4);
    // The typed view does not restrict what is stored. Reading a value of the wrong type throws,
    // whereas an absent one reads as zero.
    typed.SetValue(DataValue("four"));
    EXPECT_THROW(typed.typedValue(), InvalidCastException);
    EXPECT_EQ(typed.Value(), DataValue("four"));
    PropertyDataOf<BigInteger> big(BigInteger(10));
    EXPECT_EQ(big.typedValue(), BigInteger(10));
}

TEST(DataContext, RegistersBeforeItIsPublished) {
    EXPECT_EQ(DataContext::context(), nullptr);
    GameContext& game = GameContext::instance();
    EXPECT_EQ(GameContext::contextDuringInit, std::optional<DataContext*>(nullptr));
    EXPECT_EQ(DataContext::context(), &game);
    EXPECT_EQ(&GameContext::instance(), &game);
    EXPECT_EQ(game.GetData("COIN")->Value(), DataValue(3));
    EXPECT_EQ(game.GetData("LEVEL"), nullptr);
    game.SetData("LEVEL", 5);  // not registered: ignored
    EXPECT_EQ(game.GetData("LEVEL"), nullptr);
}

TEST(DataContext, AddingToATakenKeyUpdatesOrReplaces) {
    GameContext& game = GameContext::instance();
    const auto registered = game.GetData("COIN");
    Heard first;
    registered->AddListener(first.listener);

    // The key is taken and the value is equal, so the registered property stays and nobody is
    // called.
    game.AddData("COIN", std::make_shared<PropertyData>(DataValue(3)));
    game.SetData("COIN", 3);
    EXPECT_TRUE(first.calls.empty());

    // By default the new value is copied into the registered property, which keeps its listeners:
    // they hear 7 after 3.
    game.AddData("COIN", std::make_shared<PropertyData>(DataValue(7)));
    EXPECT_EQ(game.GetData("COIN"), registered);
    ASSERT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(first.calls[0], std::pair(DataValue(7), DataValue(3)));

    auto replacement = std::make_shared<PropertyData>(DataValue(7));
    Heard second;
    replacement->AddListener(second.listener);
    // With `false` the property itself is swapped, so listeners of the old one hear nothing of the
    // change to 8.
    game.AddData("COIN", replacement, false);
    EXPECT_EQ(game.GetData("COIN"), replacement);
    game.SetData("COIN", 8);
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(second.calls.size(), 1u);
}
