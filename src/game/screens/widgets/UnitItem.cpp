/*
 * Spreads one row of scroll-view data over the row's cells and hides those left over.
 */
#include "game/screens/widgets/UnitItem.h"

#include "engine/core/Object.h"

void UnitItem::Describe(engine::Fields& fields) {
    ScrollViewItemBase::Describe(fields);
    fields("columns", columns);
}

void UnitItem::SetData(const DataPtr& data) {
    ScrollViewItemBase::SetData(data);
    // Data of another type gives null here, and every cell is then hidden.
    rowData = std::dynamic_pointer_cast<Data>(data);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        UnitItemCol* cell = columns[i].TryGet();
        if (cell == nullptr)
            continue;
        if (rowData && i < rowData->columns.size()) {
            // Switched on explicitly, since earlier data may have hidden it. With four cells and
            // two entries, cells 0 and 1 show and 2 and 3 hide.
            cell->object().setActive(true);
            cell->Init(rowData->columns[i], rowData->onChanged);
        } else {
            cell->object().setActive(false);
        }
    }
}
