/*
 * Checks the component that keeps a label's text in step with its key, its argument and the
 * current language. On creation and after each language change it resolves the key and hands the
 * text to a widget display function, which here appends it to a fake label. The display reports
 * whether it found a label, and the component's value stays empty if it did not. The history in
 * the label shows how often the text was really put out, not just the last result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/core/Object.h"
#include "ui/localization/FakeTable.h"
#include "ui/localization/UILocalize2.h"

namespace {

using Tavik::UILocalize2;
using Tavik::testing::FakeTable;

/// Stands in for a toolkit label: the display puts texts here.
class FakeLabel : public engine::Component {
public:
    std::vector<std::string> shown;
};

class UILocalize2Test : public EngineTest {
protected:
    void SetUp() override {
        UILocalize2::SetWidgetDisplay([](engine::Object& object, const std::string& text) {
            auto* label = object.GetComponent<FakeLabel>();
            // False means that the object has no widget to show the text on.
            if (!label)
                return false;
            label->shown.push_back(text);
            return true;
        });
    }

    UILocalize2& Localized(engine::Object& object, std::string key, std::string argument = "") {
        // Key and argument are assigned in the creation callback because the component resolves
        // its first text as it is created.
        return object.AddComponent<UILocalize2>([&](UILocalize2& c) {
            c.key = std::move(key);
            c.keyValue = std::move(argument);
        });
    }

    FakeTable& table = FakeTable::Install();
};

TEST_F(UILocalize2Test, ShowsItsKeyWhenCreatedAndAfterEachLanguageChange) {
    engine::Object& o = scene().CreateObject("title");
    auto& label = o.AddComponent<FakeLabel>();
    UILocalize2& localized = Localized(o, "title");
    // The missing "@" is added to the key on creation, so "title" and "@title" are equivalent.
    EXPECT_EQ(localized.key, "@title");
    EXPECT_EQ(localized.text(), "@title");
    EXPECT_EQ(label.shown, std::vector<std::string>{"Gorpy Time"});
    EXPECT_EQ(localized.value(), "Gorpy Time");

    table.setLanguage("ko");
    EXPECT_EQ(localized.value(), "고르피 타임");
    // The same language again resolves to the text already shown: the label is left alone.
    table.setLanguage("ko");
    // Two entries, one English and one Korean. The fake table notifies on the repeated switch too,
    // so the component itself must have dropped the third.
    EXPECT_EQ(label.shown.size(), 2u);
}

TEST_F(UILocalize2Test, AnArgumentStaysThroughLanguageChanges) {
    engine::Object& o = scene().CreateObject("lives");
    auto& label = o.AddComponent<FakeLabel>();
    UILocalize2& localized = Localized(o, "@lives");
    EXPECT_EQ(localized.value(), "{0} lives");  // no argument yet: the format as it stands
    // On a keyed component setText replaces the argument, not the key, which is why the value
    // survives the language change that follows.
    localized.setText("3");
    EXPECT_EQ(localized.keyValue, "3");
    EXPECT_EQ(localized.value(), "3 lives");
    table.setLanguage("ko");
    EXPECT_EQ(label.shown.back(), "목숨 3");

    engine::Object& authored = scene().CreateObject("authored");
    authored.AddComponent<FakeLabel>();
    // The table is still Korean here, so "score" with its authored argument 12 gives the Korean
    // text at once.
    EXPECT_EQ(Localized(authored, "score", "12").value(), "점수: 12");
}

TEST_F(UILocalize2Test, WithoutAWidgetOrAKeyNothingIsShown) {
    engine::Object& bare = scene().CreateObject("bare");
    UILocalize2& noWidget = Localized(bare, "title");
    EXPECT_EQ(noWidget.value(), "");
    // A value that can't be displayed isn't remembered either.
    noWidget.setValue("shown");
    EXPECT_EQ(noWidget.value(), "");

    engine::Object& o = scene().CreateObject("unkeyed");
    auto& label = o.AddComponent<FakeLabel>();
    UILocalize2& unkeyed = Localized(o, "");
    unkeyed.setText("3");
    table.setLanguage("ko");
    // An empty key stays empty and gains no "@", so neither an argument nor a language change has
    // anything to resolve.
    EXPECT_EQ(unkeyed.key, "");
    EXPECT_TRUE(label.shown.empty());

    // An empty text is never shown, whatever the key resolves to.
    unkeyed.setValue("");
    EXPECT_TRUE(label.shown.empty());
    unkeyed.setValue("direct");
    EXPECT_EQ(unkeyed.value(), "direct");
}

}  // namespace
