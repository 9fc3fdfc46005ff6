#pragma once

#include <cmath>
#include <stdexcept>

namespace Tavik {

/// The nearest int, halves to even; a value that has no int (NaN, infinite, too large) throws
/// `std::overflow_error` instead of being undefined.
inline int RoundToInt(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -2147483648.0 && rounded < 2147483648.0))
        throw std::overflow_error("no int is near this value");
    return static_cast<int>(rounded);
}

/// The largest int not above the value, with the same refusal as `RoundToInt`.
inline int FloorToInt(double value) {
    const double floored = std::floor(value);
    if (!(floored >= -2147483648.0 && floored < 2147483648.0))
        throw std::overflow_error("no int is near this value");
    return static_cast<int>(floored);
}

}  // namespace Tavik
