#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace engine::widgets {

/// Lays out the children of its object in cells: along rows (`Horizontal`) or columns
/// (`Vertical`), `maxPerLine` to a line (0: one line), each child's position at its cell's
/// centre. `pivot` says where the block of cells sits on the grid's object: (0, 1) puts the first
/// cell there and grows right and down, (0.5, 0.5) centres the block. Children keep their z.
///
/// It lays out when it starts, on `Reposition()` at once, and at the next late frame after
/// `ScheduleReposition()` (for children added or removed this frame).
class Grid : public Component {
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1 };
    enum class Sorting { None = 0, Alphabetic = 1 };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    glm::vec2 pivot{0, 1};
    /// Inactive children take no cell.
    bool hideInactive = true;
    /// Set to lay out at the next late frame.
    bool repositionNow = false;
    CallbackList<> onReposition;

    void Describe(Fields& fields) override;

    void Reposition();
    void ScheduleReposition() { repositionNow = true; }

protected:
    void Started() override;
    void LateFrame() override;

private:
    std::vector<Object*> cells;
};

}  // namespace engine::widgets
