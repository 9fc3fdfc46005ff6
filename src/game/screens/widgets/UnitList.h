#pragma once

#include <memory>

#include "engine/content/Resources.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "game/screens/widgets/UnitItem.h"
#include "ui/widgets/ScrollViewListBase.h"

/// The unit collection: a recycled scroll list of rows of unit cells. Its data source gives no
/// rows yet, so it shows none; the rows' and cells' logic is complete.
class UnitList : public Tavik::ScrollViewListBase {
public:
    /// Runs for the row focused before the list finished its first build; null for a row of
    /// another kind.
    engine::Callback<UnitItem::Data*> onInitialize;
    /// Runs whenever another row takes the focus.
    engine::Callback<UnitItem::Data*> onFocus;
    engine::Template itemTemplate;
    engine::Ref<engine::Object> dragPanel;

    void Describe(engine::Fields& fields) override;

    using ScrollViewListBase::Init;
    /// Builds the list from `GetUnitDataList`, focusing the first record.
    void Init();
    /// The rows' data: a new list, empty for now.
    std::shared_ptr<DataList> GetUnitDataList() const;
    /// A cell changed the selection: every row shows its state again.
    void OnChanged_ItemState();
    /// A unit was added: every row shows its state again and the first record is focused.
    void OnAddedNewUnit();

    int curFocusDataId() const { return focusedId; }

protected:
    void OnFocusItem(Tavik::ScrollViewItemBase& item) override;

private:
    int focusedId = -1;
};
