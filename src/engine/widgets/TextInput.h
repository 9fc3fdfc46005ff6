#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/EventHandler.h"

namespace engine::widgets {

class Label;

/// A one-line text field on the object of a raycast widget, shown through `label`. Pressing it
/// selects it and the keyboard types into it: characters are added at the end, Backspace takes
/// the last one away, Return submits and lets go. Pressing anything else lets go too. While the
/// value is empty and the field is not selected, the label shows `placeholder` in
/// `placeholderColor`.
class TextInput : public Component, public EventHandler {
public:
    Ref<Label> label;
    /// Shown while the value is empty; taken from the label's text when left empty.
    std::string placeholder;
    Color placeholderColor{0.6f, 0.6f, 0.6f, 1};
    /// Characters at most (not bytes); 0 for no limit.
    int maxLength = 0;
    /// Shows a star for each character instead of the text.
    bool password = false;
    /// Runs after each change of the value by typing; `current()` names the field.
    CallbackList<> onChange;
    /// Runs when Return is pressed in the field.
    CallbackList<> onSubmit;

    void Describe(Fields& fields) override;

    const std::string& value() const { return text; }
    /// Sets the value from code (cut to the limit); `onChange` does not run.
    void setValue(std::string value);
    bool isSelected() const;
    /// The field whose callbacks run, or null.
    static TextInput* current() { return running; }

    void OnSelect(bool selected) override;
    void OnInput(std::string_view typed) override;
    void OnKey(KeyCode key) override;
    void OnSubmit() override;

protected:
    void Started() override;
    void Frame() override;

private:
    void Show();
    void Changed();

    std::string text;
    std::string shown;
    Color textColor = Color::White();
    bool colorTaken = false;
    bool caretOn = false;
    double caretTime = 0;
    static inline TextInput* running = nullptr;
};

}  // namespace engine::widgets
