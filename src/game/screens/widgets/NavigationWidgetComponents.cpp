/*
 * Ties the text name of each navigation and unit-list widget to its class, so that content can ask
 * for the component by name.
 */
#include "game/screens/widgets/NavigationWidgetComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/screens/widgets/TmpUIhide.h"
#include "game/screens/widgets/UnitItem.h"
#include "game/screens/widgets/UnitItemCol.h"
#include "game/screens/widgets/UnitList.h"
#include "game/screens/widgets/WidgetChangeScene.h"
#include "game/screens/widgets/WidgetFormattedNumber.h"
#include "game/screens/widgets/WidgetOpenPanel.h"

void RegisterNavigationWidgetComponents(engine::ComponentTypes& types) {
    // The strings are what content refers to, so renaming a class must leave its string unchanged.
    types.Add<WidgetChangeScene>("WidgetChangeScene");
    types.Add<WidgetOpenPanel>("WidgetOpenPanel");
    types.Add<WidgetFormattedNumber>("WidgetFormattedNumber");
    types.Add<TmpUIhide>("TmpUIhide");
    types.Add<UnitList>("UnitList");
    types.Add<UnitItem>("UnitItem");
    types.Add<UnitItemCol>("UnitItemCol");
}
