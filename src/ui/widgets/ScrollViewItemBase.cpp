/*
 * Binds a row to its slot in the list and shifts its children sideways from the positions recorded
 * in `Init`.
 */
#include "ui/widgets/ScrollViewItemBase.h"

#include <cmath>

#include "ui/widgets/ScrollViewListBase.h"

namespace Tavik {

void ScrollViewItemBase::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("moveLimitMark", moveLimitMark);
}

void ScrollViewItemBase::Init(int wrapIndex, ScrollViewListBase& scrollView) {
    index = wrapIndex;
    owner = &scrollView;
    engine::Object* mark = moveLimitMark.TryGet();
    if (mark == nullptr)
        return;
    moveLimit = std::fabs(mark->localPosition().x);
    // Both vectors are refilled together, because `MoveVisual` pairs them by index.
    children.clear();
    childrenOriginLocalPos.clear();
    for (engine::Object* child : object().children()) {
        children.emplace_back(child);
        childrenOriginLocalPos.push_back(child->localPosition());
    }
}

void ScrollViewItemBase::SetScale(float scale) {
    GetScaleTarget().setLocalScale({scale, scale, scale});
}

void ScrollViewItemBase::MoveVisual(float distance) {
    if (distance == currentMove)
        return;
    currentMove = distance;
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::Object* child = children[i].TryGet();
        if (child == nullptr)
            continue;
        const glm::vec3 now = child->localPosition();
        // Measured from the recorded x, so shifts replace each other: from x 10, -4 gives 6 and a
        // following 3 gives 13, not 9. The present y and z are kept.
        child->setLocalPosition({childrenOriginLocalPos[i].x + distance, now.y, now.z});
    }
}

}  // namespace Tavik
