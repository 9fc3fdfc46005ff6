/*
 * Keeps one process-wide table of layer names, built on first use, and finds names by linear
 * search, so the lowest index wins among duplicates.
 */
#include "engine/core/Layers.h"

#include <stdexcept>

namespace engine::Layers {
namespace {
std::array<std::string, count>& Names() {
    static std::array<std::string, count> names = [] {
        std::array<std::string, count> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

int NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty())
        return -1;
    for (int i = 0; i < count; ++i)
        if (Names()[i] == name)
            return i;
    return -1;
}

void SetName(int layer, std::string name) {
    if (layer < 0 || layer >= count)
        throw std::out_of_range("a layer is 0 to 31");
    Names()[layer] = std::move(name);
}

unsigned Mask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto n : names) {
        const int layer = NameToLayer(n);
        if (layer < 0)
            throw std::invalid_argument("no layer named " + std::string(n));
        // Layers 0 and 3 give 1 | 8 = 9.
        mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine::Layers
