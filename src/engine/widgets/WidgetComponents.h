#pragma once

namespace engine {
class ComponentTypes;
}

namespace engine::widgets {

/// Lists the widget toolkit's components for content: "WidgetRoot", "WidgetPanel", "Widget",
/// "SpriteWidget", "TextureWidget", "Label", "WidgetFont", "Button", "Toggle", "ProgressBar",
/// "Slider", "Grid", "TextInput", "EventListener", "AlphaTween", "ColorTween", "ScaleTween",
/// "PositionTween", "FrameAnimation", "ScrollView", "DragScrollView", "ScrollBar",
/// "ScrollBarHandle", "SpringPanel", "WrapContainer" and "CenterOnChild".
void RegisterWidgetComponents(ComponentTypes& types);

}  // namespace engine::widgets
