#include "engine/widgets/Grid.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine::widgets {

void Grid::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("arrangement", arrangement)("sorting", sorting)("cellWidth", cellWidth)("cellHeight", cellHeight);
    fields("maxPerLine", maxPerLine)("pivot", pivot)("hideInactive", hideInactive)("repositionNow", repositionNow);
}

void Grid::Reposition() {
    repositionNow = false;
    cells.clear();
    for (Object* child : object().children())
        if (!hideInactive || child->activeSelf())
            cells.push_back(child);
    if (sorting == Sorting::Alphabetic)
        std::stable_sort(cells.begin(), cells.end(),
                         [](const Object* a, const Object* b) { return a->name() < b->name(); });

    const int count = static_cast<int>(cells.size());
    const int perLine = maxPerLine > 0 ? maxPerLine : std::max(1, count);
    const int lines = count == 0 ? 0 : (count + perLine - 1) / perLine;
    const int columns = arrangement == Arrangement::Horizontal ? std::min(count, perLine) : lines;
    const int rows = arrangement == Arrangement::Horizontal ? lines : std::min(count, perLine);
    // The block of cell centres runs from (0, 0) right and down; the pivot moves it.
    const float spanX = static_cast<float>(std::max(0, columns - 1)) * cellWidth;
    const float spanY = static_cast<float>(std::max(0, rows - 1)) * cellHeight;
    const float shiftX = spanX * pivot.x;
    const float shiftY = -spanY * (1 - pivot.y);
    for (int i = 0; i < count; ++i) {
        const int along = i % perLine;
        const int line = i / perLine;
        const int column = arrangement == Arrangement::Horizontal ? along : line;
        const int row = arrangement == Arrangement::Horizontal ? line : along;
        Object* cell = cells[static_cast<std::size_t>(i)];
        const float z = cell->localPosition().z;
        cell->setLocalPosition(
            {static_cast<float>(column) * cellWidth - shiftX, -static_cast<float>(row) * cellHeight - shiftY, z});
    }
    onReposition.Invoke();
}

void Grid::Started() {
    Reposition();
}

void Grid::LateFrame() {
    if (repositionNow)
        Reposition();
}

}  // namespace engine::widgets
