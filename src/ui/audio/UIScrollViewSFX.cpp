/*
 * Watches a scrolled list at the end of each frame and plays when a new row comes under the
 * marker. Init takes the rows, plays once and starts the watch. Watch then compares the first row
 * found in range with the last two remembered.
 */
#include "ui/audio/UIScrollViewSFX.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Tavik {

namespace {

engine::Routine EveryFrameEnd(engine::Callback<> step) {
    for (;;) {
        co_await engine::EndOfFrame{};
        if (!step())
            co_return;  // the watcher is gone
    }
}

}  // namespace

void UIScrollViewSFX::Describe(engine::Fields& fields) {
    AudioKitPlayBase::Describe(fields);
    fields("pivot", pivot)("rangeH", rangeH)("rangeV", rangeV);
}

void UIScrollViewSFX::Created() {
    // The axes to test are chosen once here, so a range changed later alters the distance but not
    // this choice.
    checkH = rangeH > 0;
    checkV = rangeV > 0;
}

bool UIScrollViewSFX::IsInTarget(const engine::Object& row) const {
    const engine::Object* marker = pivot.TryGet();
    if (!marker || !row.activeSelf() || (!checkH && !checkV))
        return false;
    const glm::vec3 a = marker->position();
    const glm::vec3 b = row.position();
    if (checkH && !(std::abs(a.x - b.x) < rangeH))
        return false;
    if (checkV && !(std::abs(a.y - b.y) < rangeV))
        return false;
    return true;
}

engine::Object* UIScrollViewSFX::FirstInTarget() const {
    for (const auto& row : items)
        if (row && IsInTarget(*row))
            return row.get();
    return nullptr;
}

void UIScrollViewSFX::Init(std::vector<engine::Ref<engine::Object>> itemList, engine::Object* item) {
    items = std::move(itemList);
    // Remembering the row already under the marker keeps Watch from playing for it.
    previous = FirstInTarget();
    currentItem = item;
    update.Stop();
    Play();
    update = Task(EveryFrameEnd({this, &UIScrollViewSFX::Watch}));
}

void UIScrollViewSFX::Watch() {
    engine::Object* row = FirstInTarget();
    // With A left for B, going back to A stays silent and changes neither memory; going on to C
    // then remembers B and C.
    if (!row || row == previous.TryGet() || row == currentItem.TryGet())
        return;
    previous = currentItem;
    currentItem = row;
    Play();
}

}  // namespace Tavik
