/*
 * Edits a UTF-8 string from keyboard events and writes the visible form of it into a label. Each
 * handler first checks that this field is the one selected in the shared WidgetEvents. Typing and
 * Backspace change the text and then go through Changed, which refreshes the label before running
 * the callbacks; setValue refreshes it without them.
 */
#include "engine/widgets/TextInput.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetEvents.h"

namespace engine::widgets {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx, so counting the other bytes
// counts characters.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CountCharacters(const std::string& s) {
    std::size_t n = 0;
    for (char c : s)
        n += IsContinuation(c) ? 0 : 1;
    return n;
}

// Cuts a UTF-8 text after `limit` characters.
void Limit(std::string& s, int limit) {
    if (limit <= 0)
        return;
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The cut falls on the first byte of the character past the limit, never inside one. With
        // limit 2, "aéb" (4 bytes) is cut at index 3, leaving "aé".
        if (!IsContinuation(s[i]) && n++ == static_cast<std::size_t>(limit)) {
            s.resize(i);
            return;
        }
    }
}

constexpr double kCaretBlink = 0.5;

}  // namespace

void TextInput::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("label", label)("value", text)("placeholder", placeholder)("placeholderColor", placeholderColor);
    fields("maxLength", maxLength)("password", password);
}

bool TextInput::isSelected() const {
    return WidgetEvents::Shared().selected() == &object();
}

void TextInput::setValue(std::string value) {
    Limit(value, maxLength);
    text = std::move(value);
    Show();
}

void TextInput::Started() {
    Label* l = label.TryGet();
    if (l && !colorTaken) {
        textColor = l->color;
        colorTaken = true;
        if (placeholder.empty() && text.empty())
            placeholder = l->text;
    }
    Show();
}

void TextInput::Show() {
    Label* l = label.TryGet();
    if (l == nullptr)
        return;
    // The label's own colour must be read before the placeholder colour overwrites it; setValue
    // may get here before Started.
    if (!colorTaken) {
        textColor = l->color;
        colorTaken = true;
    }
    const bool selected = isSelected();
    if (text.empty() && !selected) {
        l->text = placeholder;
        l->color = placeholderColor;
        return;
    }
    shown.clear();
    if (password)
        shown.assign(CountCharacters(text), '*');
    else
        shown = text;
    if (selected && caretOn)
        shown += '|';
    l->text = shown;
    l->color = textColor;
}

void TextInput::Changed() {
    Show();
    // The earlier value is restored afterwards, so callbacks that trigger another field's
    // callbacks still see the right current field.
    TextInput* before = running;
    running = this;
    onChange.Invoke();
    running = before;
}

void TextInput::OnSelect(bool selected) {
    caretOn = selected;
    // Restarting the timer gives the caret a full interval on screen after selection.
    caretTime = Time::unscaledTime();
    Show();
}

void TextInput::OnInput(std::string_view typed) {
    if (!isSelected())
        return;
    std::string added;
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            added += c;
    if (added.empty())
        return;
    std::string next = text + added;
    Limit(next, maxLength);
    // At the limit the added text is cut off again, and no change is reported.
    if (next == text)
        return;
    text = std::move(next);
    Changed();
}

void TextInput::OnKey(KeyCode key) {
    if (!isSelected() || key != KeyCode::Backspace || text.empty())
        return;
    // Steps back to the first byte of the last character: "aé" is 3 bytes, the index goes from 2
    // to 1, and "a" remains.
    std::size_t end = text.size() - 1;
    while (end > 0 && IsContinuation(text[end]))
        --end;
    text.resize(end);
    Changed();
}

void TextInput::OnSubmit() {
    if (!isSelected())
        return;
    // Letting go comes first, so a selection made by a submit handler is not cleared afterwards.
    WidgetEvents::Shared().setSelected(nullptr);
    TextInput* before = running;
    running = this;
    onSubmit.Invoke();
    running = before;
}

void TextInput::Frame() {
    if (!isSelected())
        return;
    const double now = Time::unscaledTime();
    if (now - caretTime >= kCaretBlink) {
        caretTime = now;
        caretOn = !caretOn;
        Show();
    }
}

}  // namespace engine::widgets
