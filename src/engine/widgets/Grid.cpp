/*
 * Places an object's children on a regular grid: `Reposition` gathers them, sizes the block and
 * writes their positions, and it runs at the start, by direct call, or from `LateFrame` when
 * `repositionPending` is set.
 */
#include "engine/widgets/Grid.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine::widgets {

void Grid::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("order", order)("sortByName", sortByName)("cellSize", cellSize)("perLine", perLine)("pivot", pivot);
    fields("skipInactive", skipInactive)("repositionPending", repositionPending);
}

void Grid::Reposition() {
    // Cleared before the work, so a request made by an `onReposition` callback stays for the next
    // late frame.
    repositionPending = false;
    cells.clear();
    for (Object* child : object().children())
        if (!skipInactive || child->activeSelf())
            cells.push_back(child);
    if (sortByName)
        std::stable_sort(cells.begin(), cells.end(),
                         [](const Object* a, const Object* b) { return a->name() < b->name(); });

    const int count = static_cast<int>(cells.size());
    // At least 1, so the divisions by it hold for an empty list.
    const int along = perLine > 0 ? perLine : std::max(1, count);
    // Rounds up: 7 cells at 3 to a line need (7 + 2) / 3 = 3 lines.
    const int lines = count == 0 ? 0 : (count + along - 1) / along;
    const int columns = order == Order::RowByRow ? std::min(count, along) : lines;
    const int rows = order == Order::RowByRow ? lines : std::min(count, along);
    // The block of cell centres runs from (0, 0) right and down; the pivot moves it.
    const float spanX = static_cast<float>(std::max(0, columns - 1)) * cellSize.x;
    const float spanY = static_cast<float>(std::max(0, rows - 1)) * cellSize.y;
    const float shiftX = spanX * pivot.x;
    // y runs up while rows go down, hence the sign: 3 rows of height 200 with pivot.y 0.5 give
    // spanY 400 and shiftY -200, so the rows lie at 200, 0 and -200.
    const float shiftY = -spanY * (1 - pivot.y);
    for (int i = 0; i < count; ++i) {
        const int place = i % along;
        const int line = i / along;
        const int column = order == Order::RowByRow ? place : line;
        const int row = order == Order::RowByRow ? line : place;
        Object* cell = cells[static_cast<std::size_t>(i)];
        const float z = cell->localPosition().z;
        cell->setLocalPosition(
            {static_cast<float>(column) * cellSize.x - shiftX, -static_cast<float>(row) * cellSize.y - shiftY, z});
    }
    onReposition.Invoke();
}

void Grid::Started() {
    Reposition();
}

void Grid::LateFrame() {
    if (repositionPending)
        Reposition();
}

}  // namespace engine::widgets
