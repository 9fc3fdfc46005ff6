/*
 * Computes the radial pull or push of a 2D force source and runs the countdown of a temporary one.
 * `ApplyCalculated` asks the virtual `CalcForce`, which the attractor and repulsor route to
 * `RadialForce`, and hands the result to the body. `DestroyAfter` arms the countdown, `Frame` runs
 * it down and `Release` gives the object back to its pool.
 */
#include "game/field/ForceEffector2D.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/pool/ObjectPool.h"

void ForceEffector2D::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("isDynamic", isDynamic)("coordinateType", coordinateType)("radius", radius)("force", force)(
        "isUniformForce", isUniformForce)("forceScaleMin", forceScaleMin)("forceScaleMax", forceScaleMax)("remain",
                                                                                                          remain);
}

std::string ForceEffector2D::ToString() const {
    return engine::Format("{0}: remain={1:0.000} / {2}", effectorType(), remain, GetSerializedData());
}

glm::vec2 ForceEffector2D::RadialForce(const engine::Object& target, float scale, float sign) const {
    const glm::vec3 c = object().position(), t = target.position();
    const glm::vec2 v{t.x - c.x, t.y - c.y};
    const float d = glm::length(v);
    // At the exact centre there is no direction, so the force is zero and nothing is divided by
    // `d`.
    glm::vec2 result = d > 0 ? v / d * (sign * force) : glm::vec2(0);
    if (!isUniformForce) {
        // With radius 5.25, force 10 and scales 0.4 to 1, a target 2.625 away has k 0.5 and factor
        // 0.7, so strength 7 for either sign. At the rim and beyond, a pull is 4 and a push 10.
        const float k = radius > 0 ? std::clamp(d / radius, 0.0f, 1.0f) : 1.0f;
        result *= sign < 0 ? forceScaleMax - (forceScaleMax - forceScaleMin) * k
                           : forceScaleMin + (forceScaleMax - forceScaleMin) * k;
    }
    return result * scale;
}

void ForceEffector2D::ApplyCalculated(const engine::Object& target, engine::Rigidbody2D& body, float scale, float min) {
    f = CalcForce(target, scale);
    // A `min` of 0 turns the threshold off. `f` has already been updated, even when the force is
    // then dropped here.
    if (min > 0 && glm::length(f) <= min)
        return;
    body.AddForce(f, engine::ForceMode::Force);
}

bool ForceEffector2D::IsLive() const {
    return !isDynamic || Tavik::ObjectPool::IsSpawned(object());
}

void ForceEffector2D::Release() {
    Tavik::ObjectPool::Recycle(object());
}

ForceEffector2D& ForceEffector2D::SetPos(float x, float y) {
    object().setLocalPosition({x, y, 0});
    // The quaternion constructor takes w first, so this is the identity.
    object().setRotation(glm::quat(1, 0, 0, 0));
    return *this;
}

ForceEffector2D& ForceEffector2D::SetField(float newRadius, float newForce) {
    radius = newRadius;
    force = newForce;
    return *this;
}

ForceEffector2D& ForceEffector2D::SetForceScale(float max, float min, bool uniform) {
    forceScaleMax = std::clamp(max, 0.0f, 1.0f);
    forceScaleMin = std::clamp(min, 0.0f, 1.0f);
    isUniformForce = uniform;
    return *this;
}

ForceEffector2D& ForceEffector2D::DestroyAfter(float delay) {
    isDynamic = true;
    remain = delay;
    return *this;
}

void ForceEffector2D::Frame() {
    if (!isDynamic)
        return;
    remain -= engine::Time::deltaTime();
    if (remain <= 0)
        Release();
}
