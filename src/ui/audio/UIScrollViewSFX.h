#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "foundation/task/Task.h"
#include "ui/audio/AudioKitPlayBase.h"

namespace engine {
class Object;
}

namespace Tavik {

/// Plays its item each time a scrolled list brings another row under a marker. A row is under the
/// marker while it is active and its world position lies within `rangeH` of the marker's across
/// and `rangeV` up and down (a range of 0 or less leaves that axis out; with both out, never).
/// The last two rows are remembered, so moving back onto the row just left plays nothing.
class UIScrollViewSFX : public AudioKitPlayBase {
public:
    engine::Ref<engine::Object> pivot;
    float rangeH = 0.1f;
    float rangeV = 0.3f;

    void Describe(engine::Fields& fields) override;

    /// Called by the screen that fills the list, with its rows and the row it is focused on:
    /// plays once now and watches the list from then on, until the next `Init`.
    void Init(std::vector<engine::Ref<engine::Object>> itemList, engine::Object* item);

    engine::Object* prevItem() const { return previous.TryGet(); }
    engine::Object* currItem() const { return currentItem.TryGet(); }

protected:
    void Created() override;

private:
    bool IsInTarget(const engine::Object& row) const;
    engine::Object* FirstInTarget() const;
    void Watch();

    std::vector<engine::Ref<engine::Object>> items;
    engine::Ref<engine::Object> previous;
    engine::Ref<engine::Object> currentItem;
    bool checkH = true;
    bool checkV = true;
    Task update;
};

}  // namespace Tavik
