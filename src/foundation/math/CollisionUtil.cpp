/*
 * Plane geometry built on squared distances: the circle tests compare squares and so avoid the
 * square root that Distance takes. The vector overloads pass on only x and y.
 */
#include "foundation/math/CollisionUtil.h"

#include <cmath>

namespace Tavik::CollisionUtil {

float Squared(float v) {
    return v * v;
}
float Distance(float x1, float y1, float x2, float y2) {
    return std::sqrt(DistanceSqr(x1, y1, x2, y2));
}
float DistanceSqr(float x1, float y1, float x2, float y2) {
    return Squared(x1 - x2) + Squared(y1 - y2);
}
float DistanceSqr(const glm::vec2& a, const glm::vec2& b) {
    return DistanceSqr(a.x, a.y, b.x, b.y);
}
float DistanceSqr(const glm::vec3& a, const glm::vec3& b) {
    return DistanceSqr(a.x, a.y, b.x, b.y);
}

int GetQuadrant(float x1, float y1, float x2, float y2) {
    const float degrees = std::atan2(y2 - y1, x2 - x1) * 57.29578f;
    // The arctangent runs from -180 to 180 degrees, so a turn is added before the remainder is
    // taken. From (0, 0) to (1, -1) it gives -45, then 315, and 315 / 90 floors to 3, hence
    // quadrant 4. Two equal points give 0 degrees and quadrant 1.
    const float positive = std::fmod(degrees + 360, 360.0f);
    return 1 + static_cast<int>(std::floor(positive / 90));
}
int GetQuadrant(const glm::vec2& a, const glm::vec2& b) {
    return GetQuadrant(a.x, a.y, b.x, b.y);
}
int GetQuadrant(const glm::vec3& a, const glm::vec3& b) {
    return GetQuadrant(a.x, a.y, b.x, b.y);
}

bool IsHitCircleCircle(float x1, float y1, float r1, float x2, float y2, float r2) {
    return DistanceSqr(x1, y1, x2, y2) < Squared(r1 + r2);
}
bool IsHitCircleCircle(float x1, float y1, float x2, float y2, float distSqr) {
    return DistanceSqr(x1, y1, x2, y2) < distSqr;
}
bool IsHitCircleCircle(const glm::vec2& a, const glm::vec2& b, float distSqr) {
    return DistanceSqr(a, b) < distSqr;
}
bool IsHitCircleCircle(const glm::vec3& a, const glm::vec3& b, float distSqr) {
    return DistanceSqr(a, b) < distSqr;
}

}  // namespace Tavik::CollisionUtil
