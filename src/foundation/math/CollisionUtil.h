#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tavik {

/// A circle in the plane.
class CircleData {
public:
    virtual ~CircleData() = default;
    virtual float x() const { return xValue; }
    virtual void setX(float value) { xValue = value; }
    virtual float y() const { return yValue; }
    virtual void setY(float value) { yValue = value; }
    virtual float radius() const { return radiusValue; }
    virtual void setRadius(float value) { radiusValue = value; }

private:
    float xValue = 0;
    float yValue = 0;
    float radiusValue = 0;
};

/// Distances and circle tests in the XY plane; operations on 3D vectors ignore z.
namespace CollisionUtil {

float Squared(float v);
float Distance(float x1, float y1, float x2, float y2);
float DistanceSqr(float x1, float y1, float x2, float y2);
float DistanceSqr(const glm::vec2& a, const glm::vec2& b);
float DistanceSqr(const glm::vec3& a, const glm::vec3& b);
/// 1 to 4 by the direction from the first point to the second: 1 for [0, 90) degrees, 2 for
/// [90, 180), 3 for [180, 270), 4 for [270, 360).
int GetQuadrant(float x1, float y1, float x2, float y2);
int GetQuadrant(const glm::vec2& a, const glm::vec2& b);
int GetQuadrant(const glm::vec3& a, const glm::vec3& b);
/// Whether the circles overlap; touching circles do not.
bool IsHitCircleCircle(float x1, float y1, float r1, float x2, float y2, float r2);
/// Whether the points are closer than the square root of `distSqr`.
bool IsHitCircleCircle(float x1, float y1, float x2, float y2, float distSqr);
bool IsHitCircleCircle(const glm::vec2& a, const glm::vec2& b, float distSqr);
bool IsHitCircleCircle(const glm::vec3& a, const glm::vec3& b, float distSqr);

}  // namespace CollisionUtil
}  // namespace Tavik
