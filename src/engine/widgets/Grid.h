#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace engine::widgets {

/// Lays out the children of its object in cells of `cellSize`: row by row or column by column,
/// `perLine` to a line (0: all in one line), each child's position at its cell's centre. `pivot` says where the block
/// of cells sits on the grid's object: (0, 1) puts the first cell there and grows right and down, (0.5, 0.5) centres
/// the block. Children keep their z.
///
/// It lays out when it starts, on `Reposition()` at once, and at the next late frame after
/// `ScheduleReposition()` (for children added or removed this frame).
class Grid : public Component {
public:
    enum class Order { RowByRow = 0, ColumnByColumn = 1 };

    Order order = Order::RowByRow;
    /// Children in order of their names rather than of the hierarchy.
    bool sortByName = false;
    glm::vec2 cellSize{200, 200};
    int perLine = 0;
    glm::vec2 pivot{0, 1};
    /// Inactive children take no cell.
    bool skipInactive = true;
    /// Set to lay out at the next late frame.
    bool repositionPending = false;
    CallbackList<> onReposition;

    void Describe(Fields& fields) override;

    void Reposition();
    void ScheduleReposition() { repositionPending = true; }

protected:
    void Started() override;
    void LateFrame() override;

private:
    std::vector<Object*> cells;
};

}  // namespace engine::widgets
