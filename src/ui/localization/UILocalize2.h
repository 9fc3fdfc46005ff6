#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace Tavik {

/// Shows a localization key, with an optional argument, on the widget of its own object: as a
/// label's text, as the placeholder of the text input that displays through that label, or as a
/// sprite's name. It resolves the key when it is created and again after every change of language,
/// and touches the widget only when the resolved text differs from the one shown last.
///
/// A component whose key is empty shows nothing.
class UILocalize2 : public engine::Component {
public:
    /// Puts a resolved text on the widget of an object; returns false when the object has no label
    /// and no sprite. A label whose text input displays through it gets the placeholder instead of
    /// the text; a sprite gets the name, a button that tweens it gets it as its normal sprite, and
    /// the sprite is resized to its picture.
    using WidgetDisplay = std::function<bool(engine::Object& object, const std::string& text)>;

    /// The localization key; "@" is put in front when it lacks one.
    std::string key;
    /// The argument put into the key's text; empty for none.
    std::string keyValue;
    /// The text shown last.
    std::string curValue;

    void Describe(engine::Fields& fields) override;

    const std::string& text() const { return key; }
    /// Shows the key's text with `argument` in it, and keeps the argument for later changes of
    /// language. Does nothing while the key is empty.
    void setText(std::string_view argument);

    const std::string& value() const { return curValue; }
    /// Shows `shown` on the widget as it stands. An empty text changes nothing, and neither does an
    /// object without a label or sprite.
    void setValue(std::string_view shown);

    /// Resolves the key (with its argument) and shows it when it differs from the text shown last.
    void OnLocalize();

    /// The program supplies how texts reach the widget toolkit's labels and sprites; without it no
    /// object counts as having a widget.
    static void SetWidgetDisplay(WidgetDisplay display);

protected:
    void Created() override;
    void Destroyed() override;

private:
    bool IsSet(std::string_view shown) const { return curValue == shown; }
};

}  // namespace Tavik
