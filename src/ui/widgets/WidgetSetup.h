#pragma once

#include <string>
#include <string_view>

namespace engine {
class ComponentTypes;
class Object;
}  // namespace engine

namespace Tavik {

/// Lists the widget helpers for content (the edge span, the 3D follower) and connects the
/// framework's localization to the widget toolkit (see `ConnectWidgetToolkit`).
void SetUpWidgets(engine::ComponentTypes& types);

/// Makes the toolkit's table the current localization table and forwards its changes of language;
/// localized texts then reach the toolkit's labels, text inputs and sprites, language buttons the
/// toolkit's buttons, and the language's fonts the toolkit's reference fonts. Running it again
/// changes nothing.
void ConnectWidgetToolkit();

namespace WidgetHooks {

/// Puts a localized text on the widget of an object: a label's text, or, when a text input shows
/// through that label, the input's placeholder; a sprite's name (and a button's normal sprite when
/// the button shows its state on that sprite), resized to the picture. False when the object has
/// neither a label nor a sprite.
bool ShowText(engine::Object& object, const std::string& text);
/// Makes the reference font template `referenceFont` forward to the font template `fontTemplate`.
/// A missing template or one without a font is logged and changes nothing.
void ReplaceFont(std::string_view referenceFont, std::string_view fontTemplate);

}  // namespace WidgetHooks

}  // namespace Tavik
