/*
 * Ties component names to the classes content can create by them. The loading, transition and
 * toast base classes are listed beside their subclasses, so content can also use the plain
 * behaviour.
 */
#include "ui/panels/PanelComponents.h"

#include "engine/core/ComponentTypes.h"
#include "ui/panels/BackButtonController.h"
#include "ui/panels/FallThroughCatcher.h"
#include "ui/panels/LoadingController.h"
#include "ui/panels/ToastMessageAnim.h"
#include "ui/panels/TranstionController.h"
#include "ui/panels/UINavigationController.h"

namespace Tavik {

// The strings are the keys content uses: renaming a class is harmless, changing its string is not.
void RegisterPanelComponents(engine::ComponentTypes& types) {
    types.Add<UINavigationController>("UINavigationController");
    types.Add<BackButtonController>("BackButtonController");
    types.Add<LoadingControllerBase>("LoadingControllerBase");
    types.Add<LoadingController>("LoadingController");
    types.Add<TranstionControllerBase>("TranstionControllerBase");
    types.Add<TranstionController>("TranstionController");
    types.Add<ToastMessage>("ToastMessage");
    types.Add<ToastMessageAnim>("ToastMessageAnim");
    types.Add<FallThroughCatcher>("FallThroughCatcher");
}

}  // namespace Tavik
