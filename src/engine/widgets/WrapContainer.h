#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::widgets {

class Panel;
class ScrollView;

/// Lays its active children out as rows one `itemSize` apart along the movement of the scroll
/// view above it (rightward, or downward for a vertical one), and, whenever the content moves,
/// moves a row that has fallen more than half the rows' span behind the clip region's centre to
/// the far end. That way a few rows show a list of any length: each time a row is placed, it is
/// reported through `onInitializeItem` with its index among the rows and its real index, its
/// position along the axis in item sizes (negative downward; halves round to even), so that the
/// caller can show the matching record in it.
///
/// With `minIndex` below `maxIndex`, only real indices in that range are used: a row whose new
/// place falls outside stays where it is. The scroll view then keeps the content within the clip
/// region (`restrictWithinPanel`) for as long as some row could not move, so that the list stops
/// at its ends, and lets it scroll freely otherwise. Equal bounds set no range.
///
/// An item size of 0 or less, or no rows, leaves everything where it is.
class WrapContainer : public Component {
public:
    int itemSize = 100;
    int minIndex = 0;
    int maxIndex = 0;
    /// Row object, its index among the rows, its real index.
    Callback<Object&, int, int> onInitializeItem;

    ~WrapContainer() override;
    void Describe(Fields& fields) override;

    /// Takes the active children in order of their place along the axis (left to right, or top
    /// down), lays them out from the start and reports each.
    void SortBasedOnScrollMovement();
    /// The same in order of their names.
    void SortAlphabetically();
    /// The wrap step: runs by itself whenever the content moves.
    virtual void Wrap();

    /// True until the container's first layout, which happens when it starts.
    bool firstTime() const { return isFirstTime; }
    /// The scroll view of the panel above, or null.
    ScrollView* scrollView() const;
    /// The rows go across, unless the scroll view moves vertically.
    bool horizontal() const;
    /// The rows as last sorted, those still alive.
    std::vector<Object*> rows() const;

protected:
    void Started() override;

    void ResetChildPositions();
    void UpdateItem(Object& row, int index);

private:
    void Find();
    int RealIndex(const Object& row) const;

    std::vector<Ref<Object>> taken;
    Ref<ScrollView> scroll;
    bool isFirstTime = true;
    bool listening = false;
};

}  // namespace engine::widgets
