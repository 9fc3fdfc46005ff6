#pragma once

#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Operations on 2D and 3D vectors and on rotations: tolerance tests, snapping to whole numbers
/// and quarter turns, compact text codes, plane projections and a ray-plane test.
///
/// Euler angles are in degrees and follow the engine's convention (the same conversions as
/// `engine::Object::eulerAngles()`). Texts write numbers as "{0}" does: "." as the mark, at most
/// seven significant digits, no trailing zeros (90, 0.5, 12.25). Rounding is half to even.
namespace Tavik {

/// Which axis convention `ToQuaternion` converts to: `toTavik` and `toNormal` negate the x angle
/// and turn the y angle by +180 or -180 degrees; `normal` converts nothing.
enum class COORDINATE_SYSTEM { normal = 1, toTavik = 11, toNormal = 12 };

struct Ray;

/// An infinite plane: the points p with dot(normal, p) + distance = 0.
struct Plane {
    glm::vec3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    /// Through `point`, facing along `normal` (normalised here).
    Plane(const glm::vec3& normal, const glm::vec3& point);
    /// The distance along the ray to the plane; false when the ray runs parallel to it or away from it.
    bool Raycast(const Ray& ray, float& enter) const;
};

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // normalised by the constructor
    Ray() = default;
    Ray(const glm::vec3& origin, const glm::vec3& direction);
};

namespace Vector2Extension {

bool IsZero(const glm::vec2& v);
bool SafeEquals(const glm::vec2& a, const glm::vec2& b, float threshold = 0.001f);
glm::vec3 WithZ(const glm::vec2& v, float z);
/// The y component read as an angle, rounded, in [0, 360) for angles above -720.
int To90Y(const glm::vec2& v);
glm::vec2 ToRound(const glm::vec2& v);
glm::ivec2 ToIntVector2(const glm::vec2& v);
/// Every component c becomes (c + 720) mod 360.
glm::vec2 ToPositive(const glm::vec2& v);
std::string ToStringCode(const glm::vec2& v, std::string_view separator = ",");
/// Each component fixed to `precision` decimals, then written without trailing zeros: 1.5 and 2.
std::string ToStringCode(const glm::vec2& v, int precision, std::string_view separator = ",");
std::string ToStringCodeRound(const glm::vec2& v, std::string_view separator = ",");
std::string ToStringCodeRound(const glm::vec2& v, int x, int y, std::string_view separator = ",");
/// Components rounded to thousandths, zeros written as nothing (or "0" without `zeroIsNull`);
/// all zeros with `zeroIsNull` give the empty text.
std::string ToStringCodeCompact(const glm::vec2& v, std::string_view separator = ",", bool zeroIsNull = true);
/// The rotation with Euler angles (v.x, v.y, 0).
glm::quat ToQuaternion(const glm::vec2& v);
glm::quat ToQuaternion(const glm::vec2& v, COORDINATE_SYSTEM type);

}  // namespace Vector2Extension

namespace Vector3Extension {

bool IsZero(const glm::vec3& v);
bool SafeEquals(const glm::vec3& a, const glm::vec3& b, float threshold = 0.001f);
glm::vec3 WithZ(const glm::vec3& v, float z);
int To90Y(const glm::vec3& v);
glm::vec3 ToRound(const glm::vec3& v);
glm::ivec2 ToIntVector2(const glm::vec3& v);
glm::ivec3 ToIntVector3(const glm::vec3& v);
glm::vec3 ToPositive(const glm::vec3& v);
std::string ToStringCode(const glm::vec3& v, std::string_view separator = ",");
std::string ToStringCode(const glm::vec3& v, int precision, std::string_view separator = ",");
std::string ToStringCodeRound(const glm::vec3& v, std::string_view separator = ",");
std::string ToStringCodeRound(const glm::vec3& v, int x, int y, int z, std::string_view separator = ",");
std::string ToStringCodeCompact(const glm::vec3& v, std::string_view separator = ",", bool zeroIsNull = true);
glm::quat ToQuaternion(const glm::vec3& v);
glm::quat ToQuaternion(const glm::vec3& v, COORDINATE_SYSTEM type);
/// The quarter turn of the y angle: 0 to 3.
int ToDirIndex(const glm::vec3& v);
/// The ground-plane direction from v to `towards` when they share x or z: 0 (-z), 1 (-x), 2 (+z),
/// 3 (+x); -1 when both differ.
int ToDirIndex(const glm::vec3& v, const glm::vec3& towards);
/// The rotation about y by the quarter turns of `ToDirIndex(v)`.
glm::quat To90(const glm::vec3& v);
/// Where the ray meets the plane; the zero vector and false when it does not.
bool RayIntersectionPoint(const Plane& plane, const Ray& ray, glm::vec3& intersectionPos);
/// v projected onto the plane through the origin with that normal.
glm::vec3 Flattened(const glm::vec3& v, const glm::vec3& planeNormal);
glm::vec3 FlatX(const glm::vec3& v);
glm::vec3 FlatY(const glm::vec3& v);
glm::vec3 FlatZ(const glm::vec3& v);
/// (rot.x, the heading of the direction pos - lookPos seen from above, rot.z), in degrees.
glm::vec3 LookRotationY(const glm::vec3& pos, const glm::vec3& rot, const glm::vec3& lookPos);
glm::vec2 XY(const glm::vec3& v);
glm::vec2 XZ(const glm::vec3& v);

}  // namespace Vector3Extension

namespace QuaternionExtension {

int To90Y(const glm::quat& r);
int ToDirIndex(const glm::quat& r);
/// The vector rule of `Vector3Extension::ToDirIndex` applied to the quaternions' own x and z.
int ToDirIndex(const glm::quat& r, const glm::quat& towards);
glm::quat To90(const glm::quat& r);
/// The rotation with every Euler angle rounded.
glm::quat ToRound(const glm::quat& r);
/// The compact code of the positive Euler angles; "" for no rotation and "1", "2", "3" for
/// quarter turns about y.
std::string ToStringCodeCompact(const glm::quat& r);
glm::quat ToQuaternion(const glm::quat& r, COORDINATE_SYSTEM type);

}  // namespace QuaternionExtension

/// Conversions between rotations and Euler angles in degrees, in the engine's convention.
glm::vec3 EulerOf(const glm::quat& rotation);
glm::quat FromEuler(const glm::vec3& degrees);

}  // namespace Tavik
