#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"

/// Readers that turn short texts into vectors, rotations, number arrays and colours, and the left
/// and right cuts of a text. Numbers are read with "." as the mark. The vector and rotation readers
/// keep their last 100 results, so a text read again is parsed once.
namespace Tavik::StringExtension {

/// The first |length| characters (not bytes); the whole text when it is not longer.
std::string Left(std::string_view text, int length);
/// The last |length| characters.
std::string Right(std::string_view text, int length);
/// The text without `start` at its beginning (removed once).
std::string EnsureNotStartWith(std::string_view text, std::string_view start);

/// "x,y,z" with empty parts as 0; "" and "0" give zero, "1", "2", "3" the quarter, half and
/// three-quarter turns about y as angles (0, 90, 0) and so on. Fewer than three parts throw
/// `std::out_of_range`, a part that is no number `std::invalid_argument`.
glm::vec3 ToVector3(std::string_view text);
/// Each given, non-empty part replaces that component of `defaultValue`; any number of parts.
glm::vec3 ToVector3(std::string_view text, const glm::vec3& defaultValue);
glm::vec2 ToVector2(std::string_view text);
glm::vec2 ToVector2(std::string_view text, const glm::vec2& defaultValue);
/// Euler angles "x,y,z" in degrees, with the shorthands of `ToVector3`; "" and "0" give no rotation.
glm::quat ToQuaternion(std::string_view text);

/// The parts between commas read as numbers.
std::vector<float> ToFloatArray(std::string_view text);
/// With a comma, the parts read as ints; without, every character read as one digit ("102" gives
/// 1, 0, 2). A part or character that is no number throws `std::invalid_argument`.
std::vector<int> ToIntArray(std::string_view text);
/// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "teal", "grey"...); anything
/// else gives transparent black.
engine::Color ToColor(std::string_view text);

}  // namespace Tavik::StringExtension
