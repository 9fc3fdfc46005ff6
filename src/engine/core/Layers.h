#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The names of the 32 object layers, which cameras and physics select by. The program sets them
/// from content at start-up; until then every layer is unnamed but for 0, "Default".
namespace Layers {

constexpr int count = 32;
/// The layer with this name, or -1.
int NameToLayer(std::string_view name);
/// Names a layer; throws `std::out_of_range` for a number outside 0..31.
void SetName(int layer, std::string name);
/// A mask with the bit of each named layer set; throws `std::invalid_argument` for an unknown name.
unsigned Mask(std::initializer_list<std::string_view> names);

}  // namespace Layers
}  // namespace engine
