#include "storage/binding/PropertyData.h"

#include <algorithm>

namespace Tavik {

void PropertyData::RemoveListener(const ValueChangedDelegate& listener) {
    const auto last = std::find(onValueChanged.rbegin(), onValueChanged.rend(), listener);
    if (last != onValueChanged.rend())
        onValueChanged.erase(std::next(last).base());
}

void PropertyData::setValue(DataValue value) {
    if (value == current)
        return;
    DataValue old = std::exchange(current, std::move(value));
    const DataValue now = current;
    // The listeners of this change are fixed now; changes they make count from the next one.
    const std::vector<ValueChangedDelegate> listeners = onValueChanged;
    for (const auto& listener : listeners)
        listener(now, old);
    std::erase_if(onValueChanged, [](const ValueChangedDelegate& l) { return l.IsOrphaned(); });
}

}  // namespace Tavik
