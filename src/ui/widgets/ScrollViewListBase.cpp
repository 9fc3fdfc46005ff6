/*
 * Feeds a long list of records through a small pool of reused rows. `Init` stores the records and
 * starts `Build`, which waits for the row container, makes the rows and sets the focus; from then
 * on the container reports placed rows to `OnUpdateListItem`, which binds the matching record.
 * Jumps by code run `ResetPosition`, then `Move`, then `UpdateAllItem`, with `ignoreSetData`
 * raised around the moves so that passing rows are bound without being drawn. Two indices must be
 * kept apart: a row's slot in `itemList` and a record's index in `records`; `dataId` links them.
 */
#include "ui/widgets/ScrollViewListBase.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/widgets/AddChild.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"

namespace Tavik {

namespace w = engine::widgets;

engine::Object& ScrollViewListBase::Config::itemTemplate() const {
    if (engine::Object* o = itemTemplateRef.TryGet())
        return *o;
    return engine::Resources::LoadTemplate(itemTemplatePath);
}

void ScrollViewListBase::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("uiPanel", uiPanel)("scrollView", scrollView)("wrapContent", wrapContent)("scrollbar", scrollbar);
    fields("btnScrollUp", btnScrollUp)("btnScrollDn", btnScrollDn)("maxDistanceMark", maxDistanceMark);
    fields("centerMark", centerMark)("columns", columns)("itemDistanceAct", itemDistanceAct)("distLimit", distLimit);
    fields("itemScaleAct", itemScaleAct)("scaleMax", scaleMax)("scaleFactor", scaleFactor);
}

void ScrollViewListBase::CacheTransforms() {
    if (w::ScrollView* s = scrollView.TryGet())
        scrollViewTransform = &s->object();
    if (UIWrapContentExtend* c = wrapContent.TryGet())
        wrapContentTransform = &c->object();
}

void ScrollViewListBase::Created() {
    CacheTransforms();
}

void ScrollViewListBase::Enabled() {
    // Before the first build has finished there are no rows to animate; `Build` starts the effects
    // itself at its end.
    if (isStarted)
        StartAnimation();
}

// `i` is a slot in the order the rows were made, not a record index. Gives null for a slot out of
// range, a destroyed row or a list not built yet.
ScrollViewItemBase* ScrollViewListBase::Row(std::size_t i) const {
    return itemList && i < itemList->size() ? (*itemList)[i].TryGet() : nullptr;
}

glm::vec3 ScrollViewListBase::ContentPosition() const {
    const engine::Object* o = scrollViewTransform.TryGet();
    return o ? o->localPosition() : glm::vec3(0);
}

// Building -----------------------------------------------------------------------------------

void ScrollViewListBase::Init(std::shared_ptr<DataList> list, const Config& config) {
    // Picks up widgets that were not yet assigned when `Created` ran.
    if (!scrollViewTransform || !wrapContentTransform)
        CacheTransforms();
    if (!list || list->empty())
        return;
    buildConfig = config;
    records = std::move(list);
    // `ResetPosition` returns the content to this point, so it is taken before the build moves
    // anything.
    originScrollViewLocalPos = ContentPosition();
    // A build still waiting for its container must end first, or two of them would make rows.
    build.Stop();
    build = Task(Build(this));
}

engine::Routine ScrollViewListBase::Build(engine::Ref<ScrollViewListBase> self) {
    // The list can be destroyed during any of these waits, so `self` is tested again after each
    // one and once more after the loop.
    while (self && self->wrapContent && self->wrapContent->firstTime())
        co_await engine::NextFrame{};
    if (!self)
        co_return;
    // By default this destroys the old rows, so a new `Init` starts with fresh ones. `SetDataList`
    // skips this step and reuses the rows it finds.
    self->OnBeforeCreatingItems();
    self->CreateItems();
    self->InitScrollBar();
    switch (self->buildConfig.initialFocusType) {
        case InitialFocusType::DirectMove: self->InitFocusDirect(self->buildConfig.dataIndex); break;
        case InitialFocusType::UseUICenterOnChild: self->InitFocusCenterOn(self->buildConfig.dataIndex); break;
    }
    if (w::ScrollView* s = self->scrollView.TryGet())
        s->RestrictWithinBounds(true);
    self->UpdateScrollBar(true);
    self->AddPageHandlers();
    // Set only now, so that `Enabled` cannot start the row effects on a half-built list.
    self->isStarted = true;
    self->StartAnimation();
}

// Fits the number of rows to the number of records, then gives the container its new index range.
// Existing rows are kept: with 12 rows and 9 records the last 3 go; with 8 rows, room for 10 and
// 50 records, 2 are added.
void ScrollViewListBase::CreateItems() {
    if (!itemList)
        itemList.emplace();
    const int n = RecordCount();
    if (n < static_cast<int>(itemList->size())) {
        while (static_cast<int>(itemList->size()) > n) {
            if (ScrollViewItemBase* row = itemList->back().TryGet()) {
                // The row gets its call while its object still exists; the next line destroys it
                // at once.
                row->OnBeforeDestroy();
                engine::DestroyImmediate(row->object());
            }
            itemList->pop_back();
        }
    } else if (engine::Object* container = wrapContentTransform.TryGet()) {
        for (int k = static_cast<int>(itemList->size()); k < n && k < GetMaxItemNum(); ++k) {
            engine::Object& copy = w::AddChild(*container, buildConfig.itemTemplate());
            auto* row = copy.GetComponent<ScrollViewItemBase>();
            // The leading zero keeps the alphabetical sort below in the order of making: without
            // it "10" would come before "2".
            copy.setName(engine::Format("{0:00}", k));
            if (row == nullptr) {  // a template without a row: nothing to bind it to
                engine::DestroyImmediate(copy);
                break;
            }
            row->Init(k, *this);
            itemList->emplace_back(row);
        }
    }
    if (UIWrapContentExtend* container = wrapContent.TryGet()) {
        if (IsVertical()) {
            // A vertical list counts downward from 0: 10 records give -9 to 0, and
            // `OnUpdateListItem` drops the sign. With fewer than 2 records the lower end is -1,
            // which stands for record 1 and is refused there because no such record exists.
            container->minIndex = n < 2 ? -1 : -(n - 1);
            container->maxIndex = 0;
        } else {
            container->minIndex = 0;
            container->maxIndex = n - 1;
        }
        // Connected before the sort, so that a row placed by it can already be reported here.
        container->onInitializeItem =
            engine::Callback<engine::Object&, int, int>(this, &ScrollViewListBase::OnUpdateListItem);
        container->SortAlphabetically();
    }
    if (IsAllItemInClipArea())
        if (w::ScrollView* s = scrollView.TryGet())
            s->disableDragIfFits = true;
}

void ScrollViewListBase::OnUpdateListItem(engine::Object&, int realIndex, int dataIndex) {
    // `realIndex` is the row's slot and `dataIndex` the record's place, negative in a vertical
    // list: -7 means record 7.
    const int d = std::abs(dataIndex);
    if (d >= RecordCount() || realIndex < 0)
        return;
    ScrollViewItemBase* row = Row(static_cast<std::size_t>(realIndex));
    if (row == nullptr)
        return;
    const DataPtr& record = (*records)[static_cast<std::size_t>(d)];
    // During a jump a row may pass many records; it only stores each one here, and `UpdateAllItem`
    // draws the last one afterwards.
    if (ignoreSetData)
        row->SetBaseData(record);
    else
        row->SetData(record);
}

void ScrollViewListBase::ClearItems() {
    if (itemList) {
        for (auto& ref : *itemList)
            if (ScrollViewItemBase* row = ref.TryGet()) {
                row->OnBeforeDestroy();
                engine::DestroyImmediate(row->object());
            }
    }
    // Emptying the optional, not just the vector, makes `hasItems` report false until rows are
    // created again.
    itemList.reset();
}

// Records ------------------------------------------------------------------------------------

void ScrollViewListBase::SetDataList(std::shared_ptr<DataList> list, bool resetPos) {
    if (!list)
        return;
    records = std::move(list);
    // Resetting and moving rebind rows repeatedly, so drawing is held back until `UpdateAllItem`
    // below. The flag has to be cleared before that call, in keeping with the other jumps.
    ignoreSetData = true;
    CreateItems();
    // Read before `ResetPosition` throws the scroll position away; `Move` then walks back to it
    // step by step, so that the rows are rebound on the way.
    const glm::vec3 was = ContentPosition();
    ResetPosition();
    if (resetPos) {
        if (w::ScrollView* s = scrollView.TryGet())
            s->DisableSpring();
    } else {
        Move(was);
        // The old position may not suit the new list. If everything fits, the list goes back to
        // its start; if the last row has gone up to or past the leading edge, it is brought back
        // to the far edge.
        if (IsAllItemInClipArea())
            ResetPosition();
        else if (IsLastItemOutsideMin())
            AttachToMax();
    }
    ignoreSetData = false;
    UpdateAllItem();
}

void ScrollViewListBase::RemoveData(int dataId) {
    const int i = GetDataIndex(dataId);
    if (i < 0)
        return;
    // The list is shared with whoever passed it in, so the record disappears from their copy of
    // the pointer too.
    records->erase(records->begin() + i);
    SetDataList(records, false);
}

void ScrollViewListBase::UpdateData(const DataPtr& data, bool focus) {
    if (!data)
        return;
    const int i = GetItemIndex(data->dataId);
    ScrollViewItemBase* row = i >= 0 ? Row(static_cast<std::size_t>(i)) : nullptr;
    if (row == nullptr)
        return;
    // Only the row changes. `records` is not touched, so the new content outlasts the next
    // rebinding only when `data` is the very object the list holds.
    row->SetData(data);
    if (focus)
        row->SetFocus(true);
}

ScrollViewListBase::DataPtr ScrollViewListBase::GetData(int dataId) const {
    const int i = GetDataIndex(dataId);
    return i < 0 ? nullptr : (*records)[static_cast<std::size_t>(i)];
}

int ScrollViewListBase::GetDataIndex(int dataId) const {
    for (int i = 0; i < RecordCount(); ++i)
        if (const DataPtr& r = (*records)[static_cast<std::size_t>(i)]; r && r->dataId == dataId)
            return i;
    return -1;
}

// Searches the rows, not the records: after scrolling, slot 2 may well show record 14. The result
// is therefore a slot for `Row`, never an index into `records`.
int ScrollViewListBase::GetItemIndex(int dataId) const {
    if (!itemList)
        return -1;
    for (std::size_t i = 0; i < itemList->size(); ++i)
        if (const ScrollViewItemBase* row = Row(i); row && row->data() && row->GetDataId() == dataId)
            return static_cast<int>(i);
    return -1;
}

// Returns every row that still exists, including the spare ones that lie outside the clip area.
std::vector<ScrollViewItemBase*> ScrollViewListBase::GetVisibleItems() const {
    std::vector<ScrollViewItemBase*> rows;
    if (itemList)
        for (const auto& ref : *itemList)
            if (ScrollViewItemBase* row = ref.TryGet())
                rows.push_back(row);
    return rows;
}

void ScrollViewListBase::UpdateAllItem() {
    for (ScrollViewItemBase* row : GetVisibleItems()) {
        if (!row->data())
            continue;
        // Looked up by id because indices shift when records are removed or replaced.
        const int i = GetDataIndex(row->GetDataId());
        if (i >= 0)  // a row whose record has left the list keeps what it shows
            row->SetData((*records)[static_cast<std::size_t>(i)]);
    }
}

// Focus --------------------------------------------------------------------------------------

void ScrollViewListBase::FocusItem(int dataIndex, bool isDirect) {
    if (isDirect)
        InitFocusDirect(dataIndex);
    else
        InitFocusCenterOn(dataIndex);
}

void ScrollViewListBase::InitFocusDirect(int dataIndex) {
    const int size = GetItemSize();
    ScrollViewItemBase* first = Row(0);
    if (size <= 0 || first == nullptr)
        return;
    const int visible = static_cast<int>(GetClipAreaSize() / static_cast<float>(size));
    // A record on the first page needs no move. With a clip area of 400 and an item size of 100,
    // `visible` is 4 and indices 0 to 3 stay put.
    if (dataIndex > visible - 1) {
        // Halves round to the even number in the default rounding mode: 5 visible rows give 2, 7
        // give 4.
        const int half = static_cast<int>(std::nearbyint(static_cast<float>(visible) * 0.5f));
        const int firstRow = std::max(0, std::min(RecordCount() - 1 - half, dataIndex - half));
        if (firstRow == 0)
            return;
        ignoreSetData = true;
        ResetPosition();
        // With 20 records of size 100 in a clip area of 400, index 10 gives `firstRow` 8 and a
        // move of 800. Index 19 gives 17, and its 1700 is cut to 1600 so that the view stops at
        // the end of the content.
        Move(std::min(static_cast<float>(RecordCount() * size) - GetClipAreaSize(),
                      static_cast<float>(firstRow * size)));
        ignoreSetData = false;
        UpdateAllItem();
    }
    if (ScrollViewItemBase* row = Row(0))
        OnFocusItemObject(row->object());
}

void ScrollViewListBase::InitFocusCenterOn(int dataIndex) {
    if (engine::Object* container = wrapContentTransform.TryGet()) {
        uiCenterOnChild = container->GetComponent<w::CenterOnChild>();
        // When the container can centre on its children, the focus is reported through this
        // callback; otherwise `CenterOn` reports it directly.
        if (w::CenterOnChild* centre = uiCenterOnChild.TryGet())
            centre->onCenter = engine::Callback<engine::Object&>(this, &ScrollViewListBase::OnFocusItemObject);
    }
    if (dataIndex < 0) {
        if (ScrollViewItemBase* row = Row(0))
            OnFocusItemObject(row->object());
        return;
    }
    CenterOnDirectly(dataIndex);
}

void ScrollViewListBase::CenterOnDirectly(int dataId) {
    if (GetDataIndex(dataId) < 0)
        return;
    ignoreSetData = true;
    // `GetItemVirtualLocalPos` counts from the first row, so the rows must be back in their
    // starting layout before it is asked.
    ResetPosition();
    const glm::vec3 p = GetItemVirtualLocalPos(dataId);
    const glm::vec3 c = GetCenterLocalPos();
    // In a vertical list with the pivot at y 0 and the record at y -500, the content moves up by
    // 500.
    Move(IsVertical() ? c.y - p.y : c.x - p.x);
    ignoreSetData = false;
    // Drawing comes before `CenterOn`, so the focus handler meets a row that already shows its
    // record.
    UpdateAllItem();
    CenterOn(dataId);
}

void ScrollViewListBase::CenterOn(int dataId) {
    const int i = GetItemIndex(dataId);
    ScrollViewItemBase* row = i >= 0 ? Row(static_cast<std::size_t>(i)) : nullptr;
    if (row == nullptr)
        return;
    if (w::CenterOnChild* centre = uiCenterOnChild.TryGet())
        centre->CenterOn(row->object());
    else
        OnFocusItemObject(row->object());
}

void ScrollViewListBase::CenterOnPrev() {
    const int i = focusedIndex - 1;
    if (i >= 0 && i <= RecordCount() - 1)
        CenterOnDirectly((*records)[static_cast<std::size_t>(i)]->dataId);
}

void ScrollViewListBase::CenterOnNext() {
    // With nothing focused `focusedIndex` is -1, so this goes to the first record. At the last
    // record the range test stops it.
    const int i = focusedIndex + 1;
    if (i >= 0 && i <= RecordCount() - 1)
        CenterOnDirectly((*records)[static_cast<std::size_t>(i)]->dataId);
}

void ScrollViewListBase::OnFocusItemObject(engine::Object& focusedItem) {
    auto* row = focusedItem.GetComponent<ScrollViewItemBase>();
    if (row == nullptr)
        return;
    // Kept as a record index, since the row itself will be rebound to other records. It is -1 if
    // the row's record is not in the list.
    focusedIndex = GetDataIndex(row->GetDataId());
    OnFocusItem(*row);
}

// Geometry -----------------------------------------------------------------------------------

void ScrollViewListBase::SetDepth(int depth) {
    if (w::Panel* p = uiPanel.TryGet())
        p->setDepth(depth);
}

bool ScrollViewListBase::IsVertical() const {
    const w::ScrollView* s = scrollView.TryGet();
    return s != nullptr && s->movement == w::ScrollView::Movement::Vertical;
}

int ScrollViewListBase::GetItemSize() {
    const UIWrapContentExtend* container = wrapContent.TryGet();
    return container ? container->itemSize : 0;
}

float ScrollViewListBase::GetClipAreaSize() const {
    const w::Panel* p = uiPanel.TryGet();
    if (p == nullptr)
        return 0;
    const glm::vec4 r = p->finalClipRect();
    return IsVertical() ? r.w - r.y : r.z - r.x;
}

int ScrollViewListBase::GetVisibleItemCount() {
    const int size = GetItemSize();
    // Only whole rows count: 450 over 100 gives 4. The size test also keeps an unset item size
    // from dividing by zero.
    return size > 0 ? static_cast<int>(GetClipAreaSize() / static_cast<float>(size)) : 0;
}

glm::vec3 ScrollViewListBase::ToContainer(const glm::vec3& world) const {
    const engine::Object* container = wrapContentTransform.TryGet();
    return container ? container->InverseTransformPoint(world) : world;
}

glm::vec3 ScrollViewListBase::GetClipAreaBL() const {
    const w::Panel* p = uiPanel.TryGet();
    if (p == nullptr)
        return glm::vec3(0);
    glm::vec3 corners[4];
    p->WorldCorners(corners);
    return ToContainer(corners[0]);
}

glm::vec3 ScrollViewListBase::GetClipAreaTR() const {
    const w::Panel* p = uiPanel.TryGet();
    if (p == nullptr)
        return glm::vec3(0);
    glm::vec3 corners[4];
    p->WorldCorners(corners);
    return ToContainer(corners[2]);
}

glm::vec3 ScrollViewListBase::GetCenterLocalPos() const {
    const glm::vec3 bl = GetClipAreaBL(), tr = GetClipAreaTR();
    const glm::vec3 m = (bl + tr) * 0.5f;
    using P = w::ScrollView::ContentPivot;
    const P pivot = scrollView ? scrollView->contentPivot : P::Center;
    // For corners (0, -400) and (300, 0), `Top` gives (150, 0) and `Center` gives (150, -200).
    switch (pivot) {
        case P::TopLeft: return {bl.x, tr.y, m.z};
        case P::Top: return {m.x, tr.y, m.z};
        case P::TopRight: return tr;
        case P::Left: return {bl.x, m.y, m.z};
        case P::Center: return m;
        case P::Right: return {tr.x, m.y, m.z};
        case P::BottomLeft: return bl;
        case P::Bottom: return {m.x, bl.y, m.z};
        case P::BottomRight: return {tr.x, bl.y, m.z};
    }
    return m;
}

glm::vec3 ScrollViewListBase::GetItemVirtualLocalPos(int dataId) {
    const int i = GetDataIndex(dataId);
    const ScrollViewItemBase* first = Row(0);
    if (i < 0 || first == nullptr)
        return glm::vec3(0);
    const glm::vec3 r = first->object().localPosition();
    // Works for records that no row shows: with row 0 at y 0 and size 100, record 7 lies at y
    // -700.
    const float along = static_cast<float>(i * GetItemSize());
    return IsVertical() ? r - glm::vec3(0, along, 0) : r + glm::vec3(along, 0, 0);
}

bool ScrollViewListBase::IsAllItemInClipArea() {
    return GetClipAreaSize() >= static_cast<float>(RecordCount() * GetItemSize());
}

bool ScrollViewListBase::IsLastItemOutsideMin() {
    if (RecordCount() == 0)
        return false;
    const int i = GetItemIndex(records->back()->dataId);
    const ScrollViewItemBase* row = i >= 0 ? Row(static_cast<std::size_t>(i)) : nullptr;
    const w::Panel* p = uiPanel.TryGet();
    if (row == nullptr || p == nullptr)
        return false;
    glm::vec3 corners[4];
    p->WorldCorners(corners);
    const glm::vec3 topLeft = ToContainer(corners[1]);
    const glm::vec3 at = row->object().localPosition();
    // True when the last row's leading edge is level with or beyond that of the clip area, leaving
    // at most this one row in view. Vertical example: a row at y -900 of size 100 has its top at
    // -850, so a clip top of -860 qualifies.
    return IsVertical() ? topLeft.y <= at.y + GetItemHalfSize() : topLeft.x >= at.x - GetItemHalfSize();
}

void ScrollViewListBase::AttachToMax() {
    if (RecordCount() == 0)
        return;
    const int i = GetItemIndex(records->back()->dataId);
    const ScrollViewItemBase* row = i >= 0 ? Row(static_cast<std::size_t>(i)) : nullptr;
    const w::Panel* p = uiPanel.TryGet();
    if (row == nullptr || p == nullptr)
        return;
    glm::vec3 corners[4];
    p->WorldCorners(corners);
    const glm::vec3 bottomRight = ToContainer(corners[3]);
    const glm::vec3 at = row->object().localPosition();
    // Brings the last row's far edge onto the clip area's far edge. With the row at y -900, half
    // size 50 and the clip bottom at -1260, the move is -310, and the bottom ends at -950, the
    // row's lower edge.
    Move(IsVertical() ? bottomRight.y + GetItemHalfSize() - at.y : bottomRight.x - GetItemHalfSize() - at.x);
}

// Moves --------------------------------------------------------------------------------------

void ScrollViewListBase::MoveContent(const glm::vec3& delta) {
    if (w::ScrollView* s = scrollView.TryGet())
        s->MoveRelative(delta);
}

void ScrollViewListBase::Move(float amount) {
    const float size = static_cast<float>(GetItemSize());
    // The loop below ends only when `amount` reaches exactly 0, which an infinity or a NaN never
    // would.
    if (amount != 0 && std::isfinite(amount) && size > 0) {
        // One item size at most a step, so that the row container can rebind every row it passes.
        float step = amount > 0 ? size : -size;
        while (amount != 0) {
            // The last step takes whatever is left, so the remainder becomes exactly 0: 250 with
            // size 100 moves 100, 100 and 50.
            if (std::fabs(amount) < std::fabs(step))
                step = amount;
            MoveContent(IsVertical() ? glm::vec3(0, step, 0) : glm::vec3(step, 0, 0));
            amount -= step;
        }
    }
    UpdateScrollBar(true);
}

void ScrollViewListBase::Move(const glm::vec3& targetPos) {
    const glm::vec3 now = ContentPosition();
    // `targetPos` is a local position of the content; only its part along the scroll axis counts.
    Move(IsVertical() ? targetPos.y - now.y : targetPos.x - now.x);
}

void ScrollViewListBase::ResetPosition() {
    // A spring still running would go on pulling the content away from the place set next.
    if (w::ScrollView* s = scrollView.TryGet())
        s->DisableSpring();
    // One jump is enough here, without the steps of `Move`, because all rows are laid out anew
    // below.
    MoveContent(originScrollViewLocalPos - ContentPosition());
    engine::Object* container = wrapContentTransform.TryGet();
    if (container == nullptr)
        return;
    const float size = static_cast<float>(GetItemSize());
    const bool vertical = IsVertical();
    int k = 0;
    for (engine::Object* child : container->children()) {
        const float at = static_cast<float>(k) * size;
        // Rows follow the container's child order: with size 100 the third sits at y -200 in a
        // vertical list, at x 200 in a horizontal one.
        child->setLocalPosition(vertical ? glm::vec3(0, -at, 0) : glm::vec3(at, 0, 0));
        child->setActive(true);
        ++k;
    }
    // Comes last, so that the container sorts the rows by the positions they have just been given.
    if (UIWrapContentExtend* c = wrapContent.TryGet())
        c->SortBasedOnScrollMovement();
}

}  // namespace Tavik
