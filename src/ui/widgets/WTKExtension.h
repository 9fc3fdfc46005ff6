#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace engine::gfx {
class Texture;
}
namespace engine::widgets {
class Label;
class SpriteWidget;
}  // namespace engine::widgets

/// One-line operations on the widget toolkit's widgets, panels and controls that screens use
/// everywhere. A widget, panel or control is passed as the component it is; the operations act on
/// its object.
namespace Tavik::WTKExtension {

/// Shows the atlas's sprite of that name and, with `pixelPerfect`, resizes the widget to its
/// pixels. A name the atlas lacks leaves the sprite and its size as they were.
void ChangeSprite(engine::widgets::SpriteWidget& sprite, std::string_view spriteName, bool pixelPerfect = true);

/// Shows the object when it is hidden (not active in the hierarchy) and hides it otherwise.
void ToggleActive(engine::Component& widget);
/// Sets the object's own active flag, only when it differs.
void ToggleActive(engine::Component& widget, bool active);

/// Puts the same text on every label, in order; null entries are skipped.
void SetText(std::span<engine::widgets::Label* const> labels, std::string_view text);

/// Switches items on and off by position: with neither flag the items up to `index` are on (a bar
/// filled to it); `reversed` alone only those after it; `onlyOne` only the one at it; both all but
/// that one. Items are pointers to widgets, controls or objects; null entries are skipped.
template <class Items>
void ToggleItems(const Items& items, int index, bool onlyOne = false, bool reversed = false) {
    int i = 0;
    for (auto* item : items) {
        if (item) {
            engine::Object* object = nullptr;
            if constexpr (std::is_convertible_v<decltype(item), engine::Object*>)
                object = item;
            else
                object = &item->object();
            SceneObjectExtension::ToggleActive(*object, SceneObjectExtension::ItemOn(i, index, onlyOne, reversed));
        }
        ++i;
    }
}

/// The T on the widget's object, added first when it has none.
template <class T>
T& GetOrAddComponent(engine::Component& widget) {
    return SceneObjectExtension::GetOrAddComponent<T>(widget.object());
}

/// Copies the sprite's pixels out of its atlas into a new texture of the sprite's size. Without
/// `useAlpha`, fully transparent pixels become opaque white and the others are copied as they are.
/// Needs the drawing layer (a window); null when the sprite has no picture or its atlas no texture.
std::shared_ptr<engine::gfx::Texture> ToTexture2D(const engine::widgets::SpriteWidget& sprite, bool useAlpha = true);

}  // namespace Tavik::WTKExtension
