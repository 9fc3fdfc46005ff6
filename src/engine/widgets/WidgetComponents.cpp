/*
 * Ties the widget component classes to the text names that content uses for them, one registry
 * call per class, and keeps no state of its own: everything goes into the registry the caller
 * passes in.
 */
#include "engine/widgets/WidgetComponents.h"

#include "engine/core/ComponentTypes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/FrameAnimation.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetFont.h"
#include "engine/widgets/WidgetTweens.h"
#include "engine/widgets/WrapContainer.h"

namespace engine::widgets {

// The string is what content spells and the template argument is the class it stands for, so a
// class can be renamed without touching content, but changing a string breaks content that uses
// the old one. The two differ for `Root` and `Panel`, which content calls "WidgetRoot" and
// "WidgetPanel"; the other names match their classes.
void RegisterWidgetComponents(ComponentTypes& types) {
    types.Add<Root>("WidgetRoot");
    types.Add<Panel>("WidgetPanel");
    types.Add<Widget>("Widget");
    types.Add<SpriteWidget>("SpriteWidget");
    types.Add<TextureWidget>("TextureWidget");
    types.Add<Label>("Label");
    types.Add<WidgetFont>("WidgetFont");
    types.Add<Button>("Button");
    types.Add<Toggle>("Toggle");
    types.Add<ProgressBar>("ProgressBar");
    types.Add<Slider>("Slider");
    types.Add<Grid>("Grid");
    types.Add<TextInput>("TextInput");
    types.Add<EventListener>("EventListener");
    types.Add<AlphaTween>("AlphaTween");
    types.Add<ColorTween>("ColorTween");
    types.Add<ScaleTween>("ScaleTween");
    types.Add<PositionTween>("PositionTween");
    types.Add<FrameAnimation>("FrameAnimation");
    types.Add<ScrollView>("ScrollView");
    types.Add<ScrollBar>("ScrollBar");
    types.Add<ScrollBarHandle>("ScrollBarHandle");
    types.Add<DragScrollView>("DragScrollView");
    types.Add<SpringPanel>("SpringPanel");
    types.Add<WrapContainer>("WrapContainer");
    types.Add<CenterOnChild>("CenterOnChild");
}

}  // namespace engine::widgets
