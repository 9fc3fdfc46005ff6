/*
 * Runs both layouts in one routine, begun by Started() or by any call of Reposition(), which finds
 * the grid through a reference taken at creation.
 */
#include "ui/widgets/UIGridReposition.h"

#include "engine/core/Object.h"
#include "foundation/task/RoutineUtil.h"

namespace Tavik {

void UIGridReposition::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("widGrid", widGrid);
}

void UIGridReposition::Created() {
    widGrid = object().GetComponent<engine::widgets::Grid>();
}

void UIGridReposition::Started() {
    Reposition();
}

void UIGridReposition::Reposition() {
    StartRoutine(Run(this));
}

engine::Routine UIGridReposition::Run(engine::Ref<UIGridReposition> self) {
    if (engine::widgets::Grid* grid = self->widGrid.TryGet())
        grid->Reposition();
    co_await RoutineUtil::waitForEndOfFrame;
    // The component may be destroyed during the wait, so it is tested before its fields are
    // touched; the grid is looked up again for the same reason.
    if (!self)
        co_return;
    if (engine::widgets::Grid* grid = self->widGrid.TryGet())
        grid->Reposition();
    self->setEnabled(false);
}

}  // namespace Tavik
