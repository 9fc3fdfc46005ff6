#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Grid.h"

namespace Tavik {

/// Lays out the grid on its object twice: once when it starts (or on `Reposition`) and again at
/// the end of that frame, when the children made meanwhile have their sizes. It then disables
/// itself; enabling it again lays out nothing, only `Reposition` does.
class UIGridReposition : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> widGrid;

    void Describe(engine::Fields& fields) override;
    void Reposition();

protected:
    void Created() override;
    void Started() override;

private:
    static engine::Routine Run(engine::Ref<UIGridReposition> self);
};

}  // namespace Tavik
