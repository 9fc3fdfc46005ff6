/*
 * Builds the scroll list, passes the data of a newly focused row to the callbacks, and refreshes
 * the rows when the selection or the units change.
 */
#include "game/screens/widgets/UnitList.h"

void UnitList::Describe(engine::Fields& fields) {
    ScrollViewListBase::Describe(fields);
    fields("itemTemplate", itemTemplate)("dragPanel", dragPanel);
}

void UnitList::Init() {
    setStarted(false);
    Config config;
    config.itemTemplatePath = itemTemplate.path();
    config.initialFocusType = InitialFocusType::DirectMove;
    config.dataIndex = 0;
    Init(GetUnitDataList(), config);
}

std::shared_ptr<UnitList::DataList> UnitList::GetUnitDataList() const {
    return std::make_shared<DataList>();
}

void UnitList::OnFocusItem(Tavik::ScrollViewItemBase& item) {
    // A repeated report for the focused row is dropped, so the callbacks see changes only.
    if (item.GetDataId() == focusedId)
        return;
    focusedId = item.GetDataId();
    auto* data = dynamic_cast<UnitItem::Data*>(item.data().get());
    // Init cleared the started flag, so a focus during the build reaches onInitialize first and
    // then onFocus as well.
    if (!started() && onInitialize)
        onInitialize(data);
    if (onFocus)
        onFocus(data);
}

void UnitList::OnChanged_ItemState() {
    UpdateAllItem();
}

void UnitList::OnAddedNewUnit() {
    UpdateAllItem();
    FocusItem(0, true);
}
