#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Tavik {

class ScrollViewListBase;

/// One row of a recycled scroll list, on the root of the row template. The list binds it to one
/// record after another as it scrolls; a screen derives its own row, overrides `SetData` (calling
/// the base first) and draws the record there.
///
/// A row with a `moveLimitMark` can shift its children sideways (the list's distance effect), at
/// most as far as the mark's x.
class ScrollViewItemBase : public engine::Component {
public:
    /// One record of a list. A screen derives its own record type from it.
    class DataBase {
    public:
        explicit DataBase(int dataId) : dataId(dataId) {}
        virtual ~DataBase() = default;
        /// Records and rows are found by it: unique within one list.
        int dataId;
    };
    using DataPtr = std::shared_ptr<DataBase>;

    /// Marks how far the row's children may shift sideways; optional.
    engine::Ref<engine::Object> moveLimitMark;

    void Describe(engine::Fields& fields) override;

    /// Fixes the row's index among the list's rows and records its children for the sideways
    /// shift (only when it has a `moveLimitMark`).
    void Init(int wrapIndex, ScrollViewListBase& scrollView);

    virtual void OnBeforeDestroy() {}
    /// Binds a record; overrides call the base first, then redraw.
    virtual void SetData(const DataPtr& data) { record = data; }
    virtual void SetScale(float scale);
    /// The object scaled by the scale effect: the row's own.
    virtual engine::Object& GetScaleTarget() { return object(); }
    virtual void SetFocus(bool focus) { (void)focus; }
    /// Shifts the recorded children `distance` to the side of their place.
    virtual void MoveVisual(float distance);

    void MoveVisualToLeft(float rate) { MoveVisual(-moveLimit * rate); }
    void MoveVisualToRight(float rate) { MoveVisual(moveLimit * rate); }

    /// The bound record's id; -1 while none is bound.
    int GetDataId() const { return record ? record->dataId : -1; }
    /// Stores the record without redrawing.
    void SetBaseData(const DataPtr& data) { record = data; }
    const DataPtr& data() const { return record; }

    int wrapIndex() const { return index; }
    ScrollViewListBase* scrollView() const { return owner.TryGet(); }
    float moveLimitX() const { return moveLimit; }
    float curMoveX() const { return currentMove; }

protected:
    DataPtr record;
    int index = 0;
    engine::Ref<ScrollViewListBase> owner;
    std::vector<engine::Ref<engine::Object>> children;
    std::vector<glm::vec3> childrenOriginLocalPos;
    float moveLimit = 0;
    float currentMove = 0;
};

}  // namespace Tavik
