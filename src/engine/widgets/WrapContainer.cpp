/*
 * Arranges an object's active children in a line and recycles them as a scroll view moves. Started
 * finds the scroll view, subscribes Wrap to its onMoved, then sorts, lays out and wraps once.
 * Either sort fills taken, and ResetChildPositions and Wrap work from its live entries through
 * rows(). Both place a row first and then call UpdateItem, because the real index it reports is
 * worked out from the row's position.
 */
#include "engine/widgets/WrapContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

namespace engine::widgets {

WrapContainer::~WrapContainer() = default;

void WrapContainer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("itemSize", itemSize)("minIndex", minIndex)("maxIndex", maxIndex);
}

void WrapContainer::Find() {
    if (!scroll)
        scroll = object().GetComponentInParent<ScrollView>();
}

ScrollView* WrapContainer::scrollView() const {
    if (ScrollView* s = scroll.TryGet())
        return s;
    // A const method cannot store what it finds, so without a cached reference this searches the
    // parents again on each call.
    return object().GetComponentInParent<ScrollView>();
}

bool WrapContainer::horizontal() const {
    const ScrollView* s = scrollView();
    return !s || s->movement != ScrollView::Movement::Vertical;
}

std::vector<Object*> WrapContainer::rows() const {
    std::vector<Object*> list;
    for (const Ref<Object>& r : taken)
        if (Object* o = r.TryGet())
            list.push_back(o);
    return list;
}

void WrapContainer::Started() {
    Find();
    // The flag keeps Wrap from being added to onMoved a second time if this runs again.
    if (ScrollView* s = scroll.TryGet(); s && !listening) {
        s->onMoved.Add({this, &WrapContainer::Wrap});
        listening = true;
    }
    SortBasedOnScrollMovement();
    Wrap();
    // Cleared last, so that firstTime() is still true inside the callbacks made by the sort and
    // the wrap above.
    isFirstTime = false;
}

void WrapContainer::SortBasedOnScrollMovement() {
    std::vector<Object*> list;
    for (Object* child : object().children())
        if (child->activeInHierarchy())
            list.push_back(child);
    const bool across = horizontal();
    // The top row has the largest y and so comes first; rows at equal places keep their child
    // order.
    std::stable_sort(list.begin(), list.end(), [across](const Object* a, const Object* b) {
        return across ? a->localPosition().x < b->localPosition().x : a->localPosition().y > b->localPosition().y;
    });
    taken.assign(list.begin(), list.end());
    ResetChildPositions();
}

void WrapContainer::SortAlphabetically() {
    std::vector<Object*> list;
    for (Object* child : object().children())
        if (child->activeInHierarchy())
            list.push_back(child);
    std::stable_sort(list.begin(), list.end(), [](const Object* a, const Object* b) { return a->name() < b->name(); });
    taken.assign(list.begin(), list.end());
    ResetChildPositions();
}

void WrapContainer::ResetChildPositions() {
    const bool across = horizontal();
    int index = 0;
    for (Object* row : rows()) {
        const float at = static_cast<float>(index * itemSize);
        row->setLocalPosition(across ? glm::vec3(at, 0, 0) : glm::vec3(0, -at, 0));
        UpdateItem(*row, index);
        ++index;
    }
}

int WrapContainer::RealIndex(const Object& row) const {
    const float along = horizontal() ? row.localPosition().x : row.localPosition().y;
    // At an item size of 100, a y of -200 gives -2 and an x of 250 gives 2.
    return static_cast<int>(std::nearbyint(along / static_cast<float>(itemSize)));
}

void WrapContainer::UpdateItem(Object& row, int index) {
    if (itemSize > 0 && onInitializeItem)
        onInitializeItem(row, index, RealIndex(row));
}

void WrapContainer::Wrap() {
    const std::vector<Object*> list = rows();
    ScrollView* s = scrollView();
    Panel* p = s ? s->panel() : nullptr;
    if (itemSize <= 0 || list.empty() || !p)
        return;
    glm::vec3 corners[4];
    p->WorldCorners(corners);
    const glm::vec3 bottomLeft = object().InverseTransformPoint(corners[0]);
    const glm::vec3 topRight = object().InverseTransformPoint(corners[2]);
    const glm::vec3 centre = (bottomLeft + topRight) * 0.5f;
    const float size = static_cast<float>(itemSize);
    const float extents = size * static_cast<float>(list.size()) * 0.5f;
    const int axis = horizontal() ? 0 : 1;
    bool allWithinRange = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Object& row = *list[i];
        glm::vec3 position = row.localPosition();
        const float distance = position[axis] - centre[axis];
        if (distance >= -extents && distance <= extents)
            continue;
        // Five rows of 100 give extents of 250, so a row 260 behind the centre jumps by 500 and
        // lands 240 ahead of it. Jumping by the whole span keeps the rows a whole number of item
        // sizes apart.
        position[axis] += distance < -extents ? 2 * extents : -2 * extents;
        const int real = static_cast<int>(std::nearbyint(position[axis] / size));
        // With bounds 0 and 9, a row bound for index 10 stays put. A vertical list counts downward
        // in negatives, so its bounds run from, say, -9 to 0.
        if (minIndex == maxIndex || (minIndex <= real && real <= maxIndex)) {
            row.setLocalPosition(position);
            UpdateItem(row, static_cast<int>(i));
        } else {
            allWithinRange = false;
        }
    }
    s->restrictWithinPanel = !allWithinRange;
}

}  // namespace engine::widgets
