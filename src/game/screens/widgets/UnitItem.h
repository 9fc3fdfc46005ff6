#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "game/screens/widgets/UnitItemCol.h"
#include "ui/widgets/ScrollViewItemBase.h"

/// One row of the unit collection: a few cells, each showing one unit.
class UnitItem : public Tavik::ScrollViewItemBase {
public:
    /// The units of one row.
    class Data : public DataBase {
    public:
        explicit Data(int dataId) : DataBase(dataId) {}
        /// The unit ids of the row's cells, in order.
        std::vector<int> columns;
        /// Runs after a cell changed the selection.
        engine::Callback<> onChanged;
    };

    std::vector<engine::Ref<UnitItemCol>> columns;

    void Describe(engine::Fields& fields) override;
    /// Shows a cell for each unit id of the row and hides the cells beyond them.
    void SetData(const DataPtr& data) override;

    const std::shared_ptr<Data>& realData() const { return rowData; }

private:
    std::shared_ptr<Data> rowData;
};
