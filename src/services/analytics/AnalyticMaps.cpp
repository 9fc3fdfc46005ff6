/*
 * Converts event parameter maps between typed values and text, entry by entry, keeping the key
 * order.
 */
#include "services/analytics/AnalyticMaps.h"

#include "engine/core/Format.h"

namespace Tavik {

std::string ToText(const AnalyticValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else
                return engine::Format("{0}", v);
        },
        value);
}

StringMap ToStringMap(const ValueMap& map) {
    StringMap out;
    for (const auto& [key, value] : map)
        out.Set(key, ToText(value));
    return out;
}

// Each value is stored as the text alternative, so types do not survive a round trip: int 3
// becomes "3" and stays text.
ValueMap ToValueMap(const StringMap& map) {
    ValueMap out;
    for (const auto& [key, value] : map)
        out.Set(key, value);
    return out;
}

}  // namespace Tavik
