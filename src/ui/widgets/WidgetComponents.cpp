/*
 * Registers component types under the names by which content refers to them. Each name is spelled
 * exactly like its class, so renaming a class calls for a decision about its string, which
 * existing content may still use. The edge span and the position follower are not in this list:
 * SetUpWidgets registers those, so a program needing all of them calls both functions.
 */
#include "ui/widgets/WidgetComponents.h"

#include "engine/core/ComponentTypes.h"
#include "ui/widgets/ScrollViewItemBase.h"
#include "ui/widgets/ScrollViewListBase.h"
#include "ui/widgets/UIButton2.h"
#include "ui/widgets/UIButtonToggleTarget.h"
#include "ui/widgets/UIButtonWidget.h"
#include "ui/widgets/UIGridReposition.h"
#include "ui/widgets/UIRoundSprite.h"
#include "ui/widgets/UIStylizedLabel.h"
#include "ui/widgets/UIToggledComponents2.h"
#include "ui/widgets/UITweenRandomPlay.h"
#include "ui/widgets/UIWrapContentExtend.h"

namespace Tavik {

void RegisterWidgetComponents(engine::ComponentTypes& types) {
    types.Add<UIRoundSprite>("UIRoundSprite");
    types.Add<UIButton2>("UIButton2");
    types.Add<UIButtonWidget>("UIButtonWidget");
    types.Add<UIButtonToggleTarget>("UIButtonToggleTarget");
    types.Add<UIToggledComponents2>("UIToggledComponents2");
    types.Add<UITweenRandomPlay>("UITweenRandomPlay");
    types.Add<UIGridReposition>("UIGridReposition");
    types.Add<UIStylizedLabel>("UIStylizedLabel");
    types.Add<UIWrapContentExtend>("UIWrapContentExtend");
    types.Add<ScrollViewListBase>("ScrollViewListBase");
    types.Add<ScrollViewItemBase>("ScrollViewItemBase");
}

}  // namespace Tavik
