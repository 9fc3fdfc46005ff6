#pragma once

namespace engine {
class ComponentTypes;
}

namespace engine::widgets {

/// Lists the widget toolkit's components for content: "WidgetRoot", "WidgetPanel", "Widget",
/// "SpriteWidget", "TextureWidget", "Label", "WidgetFont", "Button", "Toggle", "ProgressBar",
/// "Slider", "Grid", "TextInput", "EventListener", "AlphaTween", "ColorTween", "ScaleTween",
/// "PositionTween" and "FrameAnimation".
void RegisterWidgetComponents(ComponentTypes& types);

}  // namespace engine::widgets
