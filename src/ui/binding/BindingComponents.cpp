/*
 * Registers each bound widget type under a string equal to its class name. The strings are
 * separate from the C++ names, so renaming a class leaves its registered name as it was until the
 * string is edited too.
 */
#include "ui/binding/BindingComponents.h"

#include "engine/core/ComponentTypes.h"
#include "ui/binding/BindSceneObjectToggle.h"
#include "ui/binding/BindUIButton.h"
#include "ui/binding/BindUILabel.h"
#include "ui/binding/BindUIProgressBar.h"
#include "ui/binding/BindUISpan.h"
#include "ui/binding/BindUISprite.h"
#include "ui/binding/BindUIToggle.h"

namespace Tavik {

void RegisterBindingComponents(engine::ComponentTypes& types) {
    types.Add<BindSceneObjectToggle>("BindSceneObjectToggle");
    types.Add<BindUIButton>("BindUIButton");
    types.Add<BindUILabel>("BindUILabel");
    types.Add<BindUIProgressBar>("BindUIProgressBar");
    types.Add<BindUISpan>("BindUISpan");
    types.Add<BindUISprite>("BindUISprite");
    types.Add<BindUIToggle>("BindUIToggle");
}

}  // namespace Tavik
