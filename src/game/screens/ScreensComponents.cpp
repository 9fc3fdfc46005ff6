/*
 * Pairs each component class of the game screens with the name content knows it by; a class may be
 * renamed in code as long as its string stays as content has it. The last call adds the menu
 * screens' own components to the same registry.
 */
#include "game/screens/ScreensComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/screens/ingame/PanelGame.h"
#include "game/screens/ingame/PanelStageStart.h"
#include "game/screens/ingame/VWidgetUseItem.h"
#include "game/screens/menus/MenuScreensComponents.h"
#include "game/screens/scenes/PanelBase.h"
#include "game/screens/scenes/PanelGameLoading.h"
#include "game/screens/scenes/SceneBase.h"
#include "game/screens/widgets/WidgetMission.h"

void RegisterScreensComponents(engine::ComponentTypes& types) {
    types.Add<SceneSplash>("SceneSplash");
    types.Add<SceneTitle>("SceneTitle");
    types.Add<SceneGame>("SceneGame");
    types.Add<PanelBase>("PanelBase");
    types.Add<PanelGameLoading>("PanelGameLoading");
    types.Add<PanelGame>("PanelGame");
    types.Add<PanelStageStart>("PanelStageStart");
    types.Add<WidgetMission>("WidgetMission");
    types.Add<WidgetUseItemN>("WidgetUseItemN");
    types.Add<WidgetUseItemT>("WidgetUseItemT");
    RegisterMenuScreensComponents(types);
}
