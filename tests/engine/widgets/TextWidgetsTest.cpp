// Labels measured without a window (wrapping, shrinking, reference fonts) and the text field.
#include "WidgetFixture.h"
#include "engine/graphics/Font.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/WidgetEvents.h"

namespace engine::widgets {
namespace {

using Phase = PointerEvent::Phase;

TEST_F(WidgetTest, ALabelWrapsWithinItsWidthAndShrinksToFitItsBox) {
    const std::string text = "Join three balls of a grade to clear them from the field";
    // The box is 300 high, which leaves room for the wrapped lines, so wrapping alone is at work
    // and the font keeps its size of 24.
    Label& wrapped = Make<Label>("wrapped", nullptr, {0, 0}, {200, 300}, [&](Label& l) { l.text = text; });
    EXPECT_GT(wrapped.layout().lines, 2);
    EXPECT_LE(wrapped.printedSize().x, 200);
    EXPECT_FLOAT_EQ(wrapped.usedFontSize(), 24);

    // The same text takes at least three lines at this width, and three lines of size 24 need
    // about 72, more than the 60 given here. Only a smaller font can fit.
    Label& shrunk = Make<Label>("shrunk", nullptr, {0, 0}, {200, 60}, [&](Label& l) {
        l.text = text;
        l.overflow = gfx::TextOverflow::Shrink;
    });
    EXPECT_LT(shrunk.usedFontSize(), 24);
    EXPECT_TRUE(shrunk.fits());
    EXPECT_LE(shrunk.printedSize().y, 60);

    // A change of text or size lays out again.
    shrunk.text = "OK";
    // Shrinking does not stick: the size is worked out afresh from 24 for each layout, and two
    // letters fit without any reduction. The text and size are plain assignments, so the label has
    // to notice the change by itself when it is next asked.
    EXPECT_FLOAT_EQ(shrunk.usedFontSize(), 24);
    wrapped.size.x = 2000;
    EXPECT_EQ(wrapped.layout().lines, 1);
}

TEST_F(WidgetTest, SwappingAReferenceFontChangesEveryLabelThatUsesIt) {
    Object& fonts = scene().CreateObject("fonts");
    auto& regular = fonts.AddComponent<WidgetFont>([](WidgetFont& f) { f.file = "DejaVuSans.ttf"; });
    auto& bold = fonts.AddComponent<WidgetFont>([](WidgetFont& f) { f.file = "DejaVuSans-Bold.ttf"; });
    // It names no file of its own and gets its face only through its replacement.
    auto& header = fonts.AddComponent<WidgetFont>();  // the reference the labels name
    header.setReplacement(&regular);

    Label& title = Make<Label>("title", nullptr, {0, 0}, {400, 60}, [](Label& l) { l.text = "Settings"; });
    Label& caption = Make<Label>("caption", nullptr, {0, 0}, {400, 60}, [](Label& l) { l.text = "Settings"; });
    title.setFont(&header);
    caption.setFont(&header);
    EXPECT_EQ(title.face()->path().filename(), "DejaVuSans.ttf");
    const float regularWidth = title.printedSize().x;

    header.setReplacement(&bold);  // the language's fonts change
    EXPECT_TRUE(header.isReference());
    EXPECT_EQ(&header.Resolve(), &bold);
    // Nothing is called on the labels after the swap. Both must notice that the font behind their
    // reference is another one and drop the old measurements.
    for (Label* l : {&title, &caption}) {
        EXPECT_EQ(l->face()->path().filename(), "DejaVuSans-Bold.ttf");
        EXPECT_GT(l->printedSize().x, regularWidth);  // bold is wider: laid out again
    }

    // A cycle of references ends where it closes instead of running round.
    bold.setReplacement(&header);
    // The chain runs from header to bold and back to header. The walk stops before visiting header
    // a second time, so bold, the last font reached, is the answer.
    EXPECT_EQ(&header.Resolve(), &bold);
}

TEST_F(WidgetTest, ATextFieldTakesTypingWhileSelected) {
    Widget& box = Make("name", nullptr, {0, 0}, {300, 60});
    // This label lies on top of the box and would take the tap at the centre. With raycastTarget
    // off, the touch reaches the box, whose object carries the field.
    Label& shown = Make<Label>("shown", &box.object(), {0, 0}, {280, 50}, [](Label& l) {
        l.text = "Your name";
        l.raycastTarget = false;
    });
    TextInput& field = box.object().AddComponent<TextInput>([&](TextInput& t) {
        t.label = &shown;
        t.maxLength = 6;
    });
    std::vector<std::string> changes;
    int submits = 0;
    // The callback gets no argument, so it asks TextInput::current() for the field that is
    // reporting.
    field.onChange.Add([&] { changes.push_back(TextInput::current()->value()); });
    field.onSubmit.Add([&] { ++submits; });
    Frames(1);
    EXPECT_EQ(shown.text, "Your name");  // the placeholder
    EXPECT_EQ(shown.color, field.placeholderColor);

    input.Push(KeyboardEvent{KeyboardEvent::Kind::Text, "lost"});  // not selected: ignored
    Frames(1);
    Tap({0, 0});
    EXPECT_TRUE(field.isSelected());
    // All four events are handled in one frame, in order, and each reports its own change. The tab
    // is dropped from "\tJo", Backspace removes the "o", and "ZoëJ" then has room for two more
    // characters, so "hannes" gives only "ha".
    input.Push(KeyboardEvent{KeyboardEvent::Kind::Text, "Zoë"});
    input.Push(KeyboardEvent{KeyboardEvent::Kind::Text, "\tJo"});
    input.Push(KeyboardEvent{KeyboardEvent::Kind::Key, {}, KeyCode::Backspace});
    input.Push(KeyboardEvent{KeyboardEvent::Kind::Text, "hannes"});  // cut at six characters
    Frames(1);
    EXPECT_EQ(field.value(), "ZoëJha");
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "ZoëJo", "ZoëJ", "ZoëJha"}));
    // The limit counts characters, while substr counts bytes: "ZoëJha" is six characters but seven
    // bytes, as "ë" takes two. Only the start is compared while the field is selected; the whole
    // text is checked after Return.
    EXPECT_EQ(shown.text.substr(0, 7), "ZoëJha");

    input.Push(KeyboardEvent{KeyboardEvent::Kind::Key, {}, KeyCode::Return});
    Frames(1);
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(field.isSelected());
    EXPECT_EQ(shown.text, "ZoëJha");
    EXPECT_EQ(shown.color, Color::White());

    field.password = true;
    field.setValue("secret!");  // code: cut, no change callback
    // The seven characters of "secret!" are cut to six, and the label shows one star for each that
    // is left.
    EXPECT_EQ(shown.text, "******");
    EXPECT_EQ(changes.size(), 4u);
}

}  // namespace
}  // namespace engine::widgets
