/*
 * Turns vectors and rotations into other vectors, whole numbers, quarter turns and text. The
 * helpers at the top hold the shared rules for rounding, number texts and directions, and the
 * vector and quaternion functions apply them per component or to the y angle. Rotations pass
 * through EulerOf to get angles and through FromEuler to get back, so a quaternion is snapped or
 * converted by its angles in degrees. Plane and Ray get unit vectors from their constructors, on
 * which the ray test relies. Nothing here keeps state between calls.
 */
#include "foundation/math/VectorExtension.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Format.h"
#include "foundation/math/NumericExtension.h"
#include "foundation/math/Rounding.h"
#include "foundation/text/Parse.h"

namespace Tavik {
namespace {

std::string General(float value) {
    return engine::Format("{0}", value);
}

// Fixed to `precision` decimals, read back, and written in general form.
std::string Fixed(float value, int precision) {
    // Parsing the fixed text back drops its trailing zeros: 1.5 at two decimals is "1.50", then
    // "1.5".
    return General(Parse::Float(engine::FormatValue(value, "F" + std::to_string(precision))));
}

// Only ever clears allZero, so the caller sets it to true and passes the same flag for each
// component. A value such as -0.0004 rounds to negative zero, which equals 0 and so is written
// without a sign.
std::string Compact(float value, bool zeroIsNull, bool& allZero) {
    const auto rounded = static_cast<float>(std::nearbyint(static_cast<double>(value) * 1000) / 1000);
    if (rounded == 0)
        return zeroIsNull ? std::string() : std::string("0");
    allZero = false;
    return General(rounded);
}

std::string Join(std::string_view separator, std::string_view x, std::string_view y) {
    return engine::Format("{0}{2}{1}", x, y, separator);
}
std::string Join(std::string_view separator, std::string_view x, std::string_view y, std::string_view z) {
    return engine::Format("{0}{3}{1}{3}{2}", x, y, z, separator);
}

// Rounding comes before the reduction, so 359.6 becomes 360 and then 0, and the result is never
// 360. -90 becomes 630 and then 270.
int Angle90(float y) {
    const double turned = std::fmod(std::nearbyint(static_cast<double>(y)) + 720, 360);
    return RoundToInt(turned);
}

int QuarterIndex(int angle) {
    // The modulo folds 4 back to 0 for angles from 315 up: 350 / 90 rounds to 4. Ties go to the
    // even quarter, so 45 gives 0 and 135 gives 2.
    return RoundToInt(static_cast<float>(angle) / 90.0f) % 4;
}

float Positive(float c) {
    return std::fmod(c + 720, 360.0f);
}

// toTavik makes (10, 30, 0) into (-10, 210, 0), and toNormal turns that back.
glm::vec3 Converted(const glm::vec3& e, COORDINATE_SYSTEM type) {
    switch (type) {
        case COORDINATE_SYSTEM::toTavik: return {-e.x, e.y + 180, e.z};
        case COORDINATE_SYSTEM::toNormal: return {-e.x, e.y - 180, e.z};
        default: return e;
    }
}

// Compares coordinates exactly and x before z; two equal points give 2.
int DirIndex(float x, float z, float towardsX, float towardsZ) {
    if (x == towardsX)
        return z > towardsZ ? 0 : 2;
    if (z == towardsZ)
        return x > towardsX ? 1 : 3;
    return -1;
}

glm::quat AboutY(int quarterTurns) {
    return FromEuler({0, 90.0f * static_cast<float>(quarterTurns), 0});
}

}  // namespace

glm::vec3 EulerOf(const glm::quat& rotation) {
    // The decomposition of the engine's convention (x first, then y, then z), with the middle angle
    // taken through atan2 so that a quarter turn about y reads 90 rather than a float's asin of 1.
    const double w = rotation.w, x = rotation.x, y = rotation.y, z = rotation.z;
    const double r00 = w * w + x * x - y * y - z * z;
    const double r10 = 2 * (x * y + w * z);
    const double r20 = 2 * (x * z - w * y);
    const double r21 = 2 * (y * z + w * x);
    const double r22 = w * w - x * x - y * y + z * z;
    // The second argument is never negative, so this angle stays within -90 to 90 degrees.
    const double yaw = std::atan2(-r20, std::hypot(r00, r10));
    // Near y = 90 or -90 both entries fade to zero and atan2 would read only rounding noise, so x
    // is taken from the quaternion itself.
    const bool locked = std::fabs(r21) < 1e-7 && std::fabs(r22) < 1e-7;
    const double pitch = locked ? 2 * std::atan2(x, w) : std::atan2(r21, r22);
    const double roll = std::atan2(r10, r00);
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    return glm::vec3(static_cast<float>(pitch * kDegrees), static_cast<float>(yaw * kDegrees),
                     static_cast<float>(roll * kDegrees));
}
glm::quat FromEuler(const glm::vec3& degrees) {
    return glm::quat(glm::radians(degrees));
}

// The normal must not be zero. Inside the initialisers the name means the parameter, which is why
// the distance normalises it again: (0, 2, 0) through (0, 3, 0) gives the normal (0, 1, 0) and
// distance -3.
Plane::Plane(const glm::vec3& normal, const glm::vec3& point)
    : normal(glm::normalize(normal)), distance(-glm::dot(glm::normalize(normal), point)) {}

// From (0, 10, 0) straight down onto the plane y = 3 with its normal up, along is -1 and toPlane
// -7, so enter is 7. A plane behind the ray leaves a negative enter with the result false, and an
// origin on the plane also counts as no hit.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    const float toPlane = -glm::dot(ray.origin, normal) - distance;
    if (std::fabs(along) < 1e-6f) {
        enter = 0;
        return false;
    }
    enter = toPlane / along;
    return enter > 0;
}

Ray::Ray(const glm::vec3& origin, const glm::vec3& direction) : origin(origin), direction(glm::normalize(direction)) {}

namespace Vector2Extension {

bool IsZero(const glm::vec2& v) {
    // Compares the squared length, so vectors up to about 0.032 long count as zero.
    return glm::dot(v, v) <= 0.001f;
}
bool SafeEquals(const glm::vec2& a, const glm::vec2& b, float threshold) {
    return NumericExtension::SafeEquals(a.x, b.x, threshold) && NumericExtension::SafeEquals(a.y, b.y, threshold);
}
glm::vec3 WithZ(const glm::vec2& v, float z) {
    return {v.x, v.y, z};
}
int To90Y(const glm::vec2& v) {
    return Angle90(v.y);
}
glm::vec2 ToRound(const glm::vec2& v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y)};
}
glm::ivec2 ToIntVector2(const glm::vec2& v) {
    return {RoundToInt(v.x), RoundToInt(v.y)};
}
glm::vec2 ToPositive(const glm::vec2& v) {
    return {Positive(v.x), Positive(v.y)};
}
std::string ToStringCode(const glm::vec2& v, std::string_view separator) {
    return Join(separator, General(v.x), General(v.y));
}
std::string ToStringCode(const glm::vec2& v, int precision, std::string_view separator) {
    return Join(separator, Fixed(v.x, precision), Fixed(v.y, precision));
}
std::string ToStringCodeRound(const glm::vec2& v, std::string_view separator) {
    return ToStringCodeRound(v, 0, 0, separator);
}
std::string ToStringCodeRound(const glm::vec2& v, int x, int y, std::string_view separator) {
    // The offsets are added after rounding: 1.6 with offset 1 gives 3. The sum must fit an int.
    return Join(separator, std::to_string(RoundToInt(v.x) + x), std::to_string(RoundToInt(v.y) + y));
}
std::string ToStringCodeCompact(const glm::vec2& v, std::string_view separator, bool zeroIsNull) {
    bool allZero = true;
    const std::string x = Compact(v.x, zeroIsNull, allZero);
    const std::string y = Compact(v.y, zeroIsNull, allZero);
    // The separator stays when one part is empty: (0, 1.5) gives ",1.5".
    return zeroIsNull && allZero ? std::string() : Join(separator, x, y);
}
glm::quat ToQuaternion(const glm::vec2& v) {
    return FromEuler({v.x, v.y, 0});
}
glm::quat ToQuaternion(const glm::vec2& v, COORDINATE_SYSTEM type) {
    return FromEuler(Converted({v.x, v.y, 0}, type));
}

}  // namespace Vector2Extension

namespace Vector3Extension {

bool IsZero(const glm::vec3& v) {
    return glm::dot(v, v) <= 0.001f;
}
bool SafeEquals(const glm::vec3& a, const glm::vec3& b, float threshold) {
    return NumericExtension::SafeEquals(a.x, b.x, threshold) && NumericExtension::SafeEquals(a.y, b.y, threshold) &&
           NumericExtension::SafeEquals(a.z, b.z, threshold);
}
glm::vec3 WithZ(const glm::vec3& v, float z) {
    return {v.x, v.y, z};
}
int To90Y(const glm::vec3& v) {
    return Angle90(v.y);
}
glm::vec3 ToRound(const glm::vec3& v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}
glm::ivec2 ToIntVector2(const glm::vec3& v) {
    return {RoundToInt(v.x), RoundToInt(v.y)};
}
glm::ivec3 ToIntVector3(const glm::vec3& v) {
    return {RoundToInt(v.x), RoundToInt(v.y), RoundToInt(v.z)};
}
glm::vec3 ToPositive(const glm::vec3& v) {
    return {Positive(v.x), Positive(v.y), Positive(v.z)};
}
std::string ToStringCode(const glm::vec3& v, std::string_view separator) {
    return Join(separator, General(v.x), General(v.y), General(v.z));
}
std::string ToStringCode(const glm::vec3& v, int precision, std::string_view separator) {
    return Join(separator, Fixed(v.x, precision), Fixed(v.y, precision), Fixed(v.z, precision));
}
std::string ToStringCodeRound(const glm::vec3& v, std::string_view separator) {
    return ToStringCodeRound(v, 0, 0, 0, separator);
}
std::string ToStringCodeRound(const glm::vec3& v, int x, int y, int z, std::string_view separator) {
    return Join(separator, std::to_string(RoundToInt(v.x) + x), std::to_string(RoundToInt(v.y) + y),
                std::to_string(RoundToInt(v.z) + z));
}
std::string ToStringCodeCompact(const glm::vec3& v, std::string_view separator, bool zeroIsNull) {
    bool allZero = true;
    const std::string x = Compact(v.x, zeroIsNull, allZero);
    const std::string y = Compact(v.y, zeroIsNull, allZero);
    const std::string z = Compact(v.z, zeroIsNull, allZero);
    return zeroIsNull && allZero ? std::string() : Join(separator, x, y, z);
}
glm::quat ToQuaternion(const glm::vec3& v) {
    return FromEuler(v);
}
glm::quat ToQuaternion(const glm::vec3& v, COORDINATE_SYSTEM type) {
    return FromEuler(Converted(v, type));
}
int ToDirIndex(const glm::vec3& v) {
    return QuarterIndex(To90Y(v));
}
int ToDirIndex(const glm::vec3& v, const glm::vec3& towards) {
    return DirIndex(v.x, v.z, towards.x, towards.z);
}
glm::quat To90(const glm::vec3& v) {
    return AboutY(ToDirIndex(v));
}

bool RayIntersectionPoint(const Plane& plane, const Ray& ray, glm::vec3& intersectionPos) {
    // Cleared first, so a miss leaves a defined point.
    intersectionPos = glm::vec3(0);
    float distance = 0;
    if (!plane.Raycast(ray, distance))
        return false;
    intersectionPos = ray.origin + ray.direction * distance;
    return true;
}

glm::vec3 Flattened(const glm::vec3& v, const glm::vec3& planeNormal) {
    // Dividing by the squared length lets the normal have any length: (1, 2, 3) with normal (0, 2,
    // 0) gives (1, 0, 3). A normal near zero has no plane, and v comes back as it is.
    const float length2 = glm::dot(planeNormal, planeNormal);
    if (length2 < 1e-12f)
        return v;
    return v - planeNormal * (glm::dot(v, planeNormal) / length2);
}
glm::vec3 FlatX(const glm::vec3& v) {
    return {0, v.y, v.z};
}
glm::vec3 FlatY(const glm::vec3& v) {
    return {v.x, 0, v.z};
}
glm::vec3 FlatZ(const glm::vec3& v) {
    return {v.x, v.y, 0};
}

glm::vec3 LookRotationY(const glm::vec3& pos, const glm::vec3& rot, const glm::vec3& lookPos) {
    // The heading runs from lookPos to pos: pos one unit along +x of it gives 90, and equal x and
    // z give 0.
    const glm::vec3 direction = pos - lookPos;
    return {rot.x, glm::degrees(std::atan2(direction.x, direction.z)), rot.z};
}

glm::vec2 XY(const glm::vec3& v) {
    return {v.x, v.y};
}
glm::vec2 XZ(const glm::vec3& v) {
    return {v.x, v.z};
}

}  // namespace Vector3Extension

namespace QuaternionExtension {

int To90Y(const glm::quat& r) {
    return Angle90(EulerOf(r).y);
}
int ToDirIndex(const glm::quat& r) {
    return QuarterIndex(To90Y(r));
}
int ToDirIndex(const glm::quat& r, const glm::quat& towards) {
    return DirIndex(r.x, r.z, towards.x, towards.z);
}
glm::quat To90(const glm::quat& r) {
    return AboutY(ToDirIndex(r));
}
glm::quat ToRound(const glm::quat& r) {
    return FromEuler(Vector3Extension::ToRound(EulerOf(r)));
}

std::string ToStringCodeCompact(const glm::quat& r) {
    // ToPositive lets negative turns share a code: the angles (0, -90, 0) become (0, 270, 0), then
    // ",270," and "3".
    const std::string code = Vector3Extension::ToStringCodeCompact(Vector3Extension::ToPositive(EulerOf(r)), ",", true);
    if (code == ",,")
        return {};
    if (code == ",90," || code == ",90.00001,")
        return "1";
    if (code == ",180,")
        return "2";
    if (code == ",270,")
        return "3";
    return code;
}

glm::quat ToQuaternion(const glm::quat& r, COORDINATE_SYSTEM type) {
    // Returns the quaternion untouched, without the rounding of a trip through Euler angles.
    if (type != COORDINATE_SYSTEM::toTavik && type != COORDINATE_SYSTEM::toNormal)
        return r;
    return FromEuler(Converted(EulerOf(r), type));
}

}  // namespace QuaternionExtension
}  // namespace Tavik
