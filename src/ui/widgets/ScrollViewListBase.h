#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/task/Task.h"
#include "ui/widgets/ScrollViewItemBase.h"
#include "ui/widgets/UIWrapContentExtend.h"

namespace engine::widgets {
class Button;
class CenterOnChild;
class Panel;
class ScrollBar;
class ScrollView;
class SpringPanel;
}  // namespace engine::widgets

namespace Tavik {

/// A scrolling list that shows any number of records through a few rows made from one row
/// template: visible rows + 4 at most. The rows sit one item size apart in the row container of a
/// clipping scroll view; as the content scrolls, the container moves a row that leaves one end to
/// the other, and the list binds it to the record that belongs there. The list also moves its
/// content by code (to a record, by a page), keeps an optional scroll bar in step both ways, and
/// runs two optional row effects: a scale that grows toward the zero line and a sideways shift of
/// each row's children away from a centre mark.
///
/// A vertical list lays its rows downward from the top; moves are along the scroll axis, positive
/// amounts bringing later records into view. A screen derives its list, overrides `OnFocusItem`
/// and starts it with `Init`. Records are found by `dataId`; an id no record has, an empty list or
/// an item size of 0 or less makes the operations that need them do nothing.
class ScrollViewListBase : public engine::Component {
public:
    using DataPtr = ScrollViewItemBase::DataPtr;
    using DataList = std::vector<DataPtr>;

    enum class InitialFocusType { UseUICenterOnChild = 0, DirectMove = 1 };

    /// How the rows are made and which record comes forward at the first build.
    struct Config {
        std::string itemTemplatePath;
        /// Copied instead of the template at `itemTemplatePath` when set.
        engine::Ref<engine::Object> itemTemplateRef;
        InitialFocusType initialFocusType = InitialFocusType::DirectMove;
        int dataIndex = 0;

        /// The row template; throws `ContentError` when neither is there.
        engine::Object& itemTemplate() const;
    };

    engine::Ref<engine::widgets::Panel> uiPanel;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<UIWrapContentExtend> wrapContent;
    engine::Ref<engine::widgets::ScrollBar> scrollbar;
    engine::Ref<engine::widgets::Button> btnScrollUp;
    engine::Ref<engine::widgets::Button> btnScrollDn;
    engine::Ref<engine::Object> maxDistanceMark;
    engine::Ref<engine::Object> centerMark;
    /// For the screens' own layouts; the list does not read it.
    int columns = 0;
    bool itemDistanceAct = false;
    float distLimit = 1;
    bool itemScaleAct = false;
    float scaleMax = 1;
    float scaleFactor = 1;

    void Describe(engine::Fields& fields) override;

    /// Set when the first build has finished. A screen that builds again clears it first.
    bool started() const { return isStarted; }
    void setStarted(bool value) { isStarted = value; }

    // Building -------------------------------------------------------------------------------

    /// Builds the rows for `list` (held, not copied) once the row container has laid itself out,
    /// then brings `config.dataIndex` forward. A null or empty list changes nothing.
    void Init(std::shared_ptr<DataList> list, const Config& config);
    /// Replaces the records and rebuilds the rows in place, keeping the scroll position where it
    /// can (unless `resetPos`). An empty list leaves no rows; a null one changes nothing.
    void SetDataList(std::shared_ptr<DataList> list, bool resetPos = false);
    void RemoveData(int dataId);
    /// Redraws the row that shows the record of `data`'s id with `data`, and focuses it.
    void UpdateData(const DataPtr& data, bool focus = true);
    /// Destroys every row.
    void ClearItems();

    const std::shared_ptr<DataList>& itemDataList() const { return records; }
    /// The record of that id, or null.
    DataPtr GetData(int dataId) const;
    /// -1 when absent.
    int GetDataIndex(int dataId) const;
    /// The index of the row that shows the record, -1 when none does.
    int GetItemIndex(int dataId) const;
    /// The live rows in the order they were made.
    std::vector<ScrollViewItemBase*> GetVisibleItems() const;
    /// Redraws every row from the record that now carries its id.
    void UpdateAllItem();
    void UpdateVisibleItems() { UpdateAllItem(); }

    // Focus ----------------------------------------------------------------------------------

    void FocusItem(int dataIndex, bool isDirect = true);
    /// Centres the row that shows the record (springing when the row container centres on its
    /// children); nothing when no row shows it.
    void CenterOn(int dataId);
    /// Moves the record's place to the clip area's pivot point and centres on it.
    void CenterOnDirectly(int dataId);
    void CenterOnPrev();
    void CenterOnNext();
    /// Index of the focused record; -1 before any.
    int focusedDataIndex() const { return focusedIndex; }

    // Geometry -------------------------------------------------------------------------------

    void SetDepth(int depth);
    bool IsVertical() const;
    virtual int GetItemSize();
    virtual float GetItemHalfSize() { return static_cast<float>(GetItemSize()) * 0.5f; }
    /// The clip area's height for a vertical list, width otherwise.
    float GetClipAreaSize() const;
    int GetVisibleItemCount();
    int GetMaxItemNum() { return GetVisibleItemCount() + 4; }
    /// The clip area's corners in the row container's space.
    glm::vec3 GetClipAreaBL() const;
    glm::vec3 GetClipAreaTR() const;
    float GetClipAreaL() const { return GetClipAreaBL().x; }
    float GetClipAreaB() const { return GetClipAreaBL().y; }
    float GetClipAreaR() const { return GetClipAreaTR().x; }
    float GetClipAreaT() const { return GetClipAreaTR().y; }
    /// The point of the clip area that the scroll view's content pivot names, in the row
    /// container's space.
    glm::vec3 GetCenterLocalPos() const;
    /// Where the record's row would lie, measured from the first row; meaningful right after
    /// `ResetPosition`.
    glm::vec3 GetItemVirtualLocalPos(int dataId);
    /// All records fit in the clip area.
    bool IsAllItemInClipArea();

    // Moves ----------------------------------------------------------------------------------

    /// Moves the content along the axis in steps of at most one item size; then the scroll bar.
    void Move(float amount);
    void Move(const glm::vec3& targetPos);
    /// Back to where the content was at `Init`, the rows laid out from the start again.
    void ResetPosition();

    // Scroll bar, paging and row effects ------------------------------------------------------

    void InitScrollBar();
    void UpdateScrollBar(bool directly = false);
    void OnScrollBarPressed(bool isPressed);
    void OnScrollBarDragged(glm::vec2 delta);
    void OnScrollBarChanged();
    void OnSpringPanelFinished_SB();
    void OnDragStarted_SB();
    void OnDragFinished_SB();
    void OnMomentumMove_SB();
    void OnStoppedMoving_SB();
    void OnClick_ScrollUp();
    void OnClick_ScrollDn();
    void StartAnimation();
    void StartScaleAnimation();
    void StopScaleAnimation();
    void StartDistanceAnimation();
    void StopDistanceAnimation();

protected:
    virtual void OnBeforeCreatingItems() { ClearItems(); }
    /// A row became the focused one.
    virtual void OnFocusItem(ScrollViewItemBase& item) { (void)item; }

    void CreateItems();
    /// The row container reports a placed row: its index among the rows and its real index.
    void OnUpdateListItem(engine::Object& item, int realIndex, int dataIndex);
    void OnFocusItemObject(engine::Object& focusedItem);
    bool IsLastItemOutsideMin();
    void AttachToMax();
    void InitFocusDirect(int dataIndex);
    void InitFocusCenterOn(int dataIndex);

    void Created() override;
    void Enabled() override;

    const Config& config() const { return buildConfig; }
    bool hasItems() const { return itemList.has_value(); }

private:
    static engine::Routine Build(engine::Ref<ScrollViewListBase> self);
    static engine::Routine DoUpdateScrollBar(engine::Ref<ScrollViewListBase> self);
    static engine::Routine DoScaleAnimation(engine::Ref<ScrollViewListBase> self);
    static engine::Routine DoDistanceAnimation(engine::Ref<ScrollViewListBase> self);

    void CacheTransforms();
    int RecordCount() const { return records ? static_cast<int>(records->size()) : 0; }
    ScrollViewItemBase* Row(std::size_t i) const;
    glm::vec3 ContentPosition() const;
    glm::vec3 ToContainer(const glm::vec3& world) const;
    /// Records × item size, less the view size along the axis.
    float ScrollRange();
    void MoveContent(const glm::vec3& delta);
    void AddPageHandlers();

    bool isStarted = false;
    Config buildConfig;
    std::shared_ptr<DataList> records;
    std::optional<std::vector<engine::Ref<ScrollViewItemBase>>> itemList;
    engine::Ref<engine::Object> scrollViewTransform;
    engine::Ref<engine::Object> wrapContentTransform;
    glm::vec3 originScrollViewLocalPos{0, 0, 0};
    bool ignoreSetData = false;
    int focusedIndex = -1;
    engine::Ref<engine::widgets::CenterOnChild> uiCenterOnChild;
    engine::Ref<engine::widgets::SpringPanel> scrollbarSP;
    Task build;
    engine::RoutineHandle taskUpdateScrollBar;
    engine::RoutineHandle doScaleAnimation;
    engine::RoutineHandle doDistanceAnimation;
    bool scrollBarHooked = false;
    bool scrollViewHooked = false;
    bool pageHooked = false;
};

}  // namespace Tavik
