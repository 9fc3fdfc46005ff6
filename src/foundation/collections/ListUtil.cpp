/*
 * Builds integer vectors, either one value repeated or an arithmetic sequence with optional
 * exclusions, and rejects negative lengths before any size conversion.
 */
#include "foundation/collections/ListUtil.h"

#include <algorithm>
#include <stdexcept>

namespace Tavik::ListUtil {

std::vector<int> Populate(int length, int value) {
    if (length < 0)
        throw std::invalid_argument("Populate of a negative length");
    return std::vector<int>(static_cast<std::size_t>(length), value);
}

// `length` counts the candidates, not the results: length 5, start 0, step 2 without 4 gives 0, 2,
// 6, 8.
std::vector<int> NumericArray(int length, int start, int step, const std::optional<std::vector<int>>& except) {
    if (length < 0)
        throw std::invalid_argument("NumericArray of a negative length");
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        // The product and sum are taken in 64 bits, so `step * i` cannot overflow int before the
        // cast.
        const int value = static_cast<int>(start + static_cast<long long>(step) * i);
        if (except &&
            (std::ranges::find(*except, value) != except->end() || std::ranges::find(out, value) != out.end()))
            continue;
        out.push_back(value);
    }
    return out;
}

std::vector<int> NumericList(int length, int start, int step, const std::optional<std::vector<int>>& except) {
    return NumericArray(length, start, step, except);
}

}  // namespace Tavik::ListUtil
