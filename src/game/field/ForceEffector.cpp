/*
 * Holds the settings of a force source, works out its radial force and applies it to bodies.
 * ApplyCalculated obtains the force from CalcForce, which gives zero here; RadialForce holds the
 * arithmetic for pulling and pushing. The setters return the source so that they can be chained.
 * DestroyAfter makes it dynamic, after which Frame counts the remaining time down and recycles the
 * object into its pool.
 */
#include "game/field/ForceEffector.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/math/VectorExtension.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/text/Parse.h"
#include "game/field/FieldText.h"

void ForceEffector::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("isDynamic", isDynamic)("coordinateType", coordinateType)("radius", radius)("force", force)(
        "isUniformForce", isUniformForce)("forceScaleMin", forceScaleMin)("forceScaleMax", forceScaleMax)("remain",
                                                                                                          remain);
}

std::string ForceEffector::ToString() const {
    return engine::Format("{0}: remain={1:0.000} / {2}", effectorType(), remain, GetSerializedData());
}

glm::vec3 ForceEffector::CalcForce(const engine::Object& target, float scale) {
    (void)target, (void)scale;
    return glm::vec3(0);
}

// Gives the vector from source to target with the axis outside the chosen plane set to zero. An
// unknown coordinate type returns false and leaves offset untouched, which RadialForce turns into
// zero force.
bool ForceEffector::Offset(const engine::Object& target, glm::vec3& offset) const {
    const glm::vec3 c = object().position();
    const glm::vec3 t = target.position();
    switch (coordinateType) {
        case EffectorCoordinateType::XYZ: offset = t - c; return true;
        case EffectorCoordinateType::XZ: offset = {t.x - c.x, 0, t.z - c.z}; return true;
        case EffectorCoordinateType::XY: offset = {t.x - c.x, t.y - c.y, 0}; return true;
    }
    return false;
}

// A positive sign pushes away from the source and a negative one pulls toward it. Nothing is cut
// off at the radius: beyond it the rim's factor applies, so limiting the reach is up to the
// caller.
glm::vec3 ForceEffector::RadialForce(const engine::Object& target, float scale, float sign) {
    glm::vec3 v;
    if (!Offset(target, v))
        return glm::vec3(0);
    const float d = glm::length(v);
    // At the exact centre there is no direction, and dividing by zero length would give NaN, so
    // the force is zero.
    glm::vec3 force3 = d > 0 ? v / d * (sign * force) : glm::vec3(0);
    if (!isUniformForce) {
        const float k = radius > 0 ? std::clamp(d / radius, 0.0f, 1.0f) : 1.0f;
        // A pull is strongest at the centre, a push at the rim. With radius 1.8, scales 0.7 to 1
        // and distance 0.45, k is 0.25: a pull gets 0.925 and a push 0.775, so a push of force 50
        // becomes 38.75.
        const float fs = sign < 0 ? forceScaleMax - (forceScaleMax - forceScaleMin) * k
                                  : forceScaleMin + (forceScaleMax - forceScaleMin) * k;
        force3 *= fs;
    }
    return force3 * scale;
}

void ForceEffector::ApplyCalculated(const engine::Object& target, engine::Rigidbody& body, float scale, float min) {
    // The result is kept in f even when the threshold below stops it from being applied. A min of
    // 0 or less turns the threshold off.
    f = CalcForce(target, scale);
    if (min > 0 && glm::length(f) <= min)
        return;
    body.AddForce(f, engine::ForceMode::Force);
}

bool ForceEffector::IsLive() const {
    // A source that is not dynamic counts as live at all times; a dynamic one only while the pool
    // has it spawned.
    return !isDynamic || Tavik::ObjectPool::IsSpawned(object());
}

void ForceEffector::Release() {
    Tavik::ObjectPool::Recycle(object());
}

ForceEffector& ForceEffector::SetPos(const glm::vec3& pos) {
    // The position is local to the parent, while the rotation is reset in world space.
    object().setLocalPosition(pos);
    object().setRotation(glm::quat(1, 0, 0, 0));
    return *this;
}

ForceEffector& ForceEffector::SetField(float newRadius, float newForce) {
    radius = newRadius;
    force = newForce;
    return *this;
}

ForceEffector& ForceEffector::SetForceScale(float max, float min, bool uniform) {
    // Max comes before min in the arguments, the reverse of the saved text. Both are held to 0
    // through 1.
    forceScaleMax = std::clamp(max, 0.0f, 1.0f);
    forceScaleMin = std::clamp(min, 0.0f, 1.0f);
    isUniformForce = uniform;
    return *this;
}

ForceEffector& ForceEffector::DestroyAfter(float delay) {
    isDynamic = true;
    remain = delay;
    return *this;
}

std::string ForceEffector::GetSerializedData() const {
    // The text is the type, "@", then nine fields: x, y, z, radius, force, uniform flag, min, max
    // and remain. Three decimals are kept, so finer detail is lost. isDynamic and coordinateType
    // are not included.
    return engine::Format("{0}@{1}:{2:0.000}:{3:0.000}:{4}:{5:0.000}:{6:0.000}:{7:0.000}", effectorType(),
                          Tavik::Vector3Extension::ToStringCode(object().position(), 3, ":"), radius, force,
                          isUniformForce ? 1 : 0, forceScaleMin, forceScaleMax, remain);
}

// Expects the nine fields only, starting with x, so the type and "@" must be removed beforehand.
// Fields after the ninth are ignored.
void ForceEffector::SetSerializedData(std::string_view data) {
    const auto parts = FieldText::Split(data, ':');
    if (parts.size() < 9)
        throw std::invalid_argument("ForceEffector.SetSerializedData:: too few fields: " + std::string(data));
    using Tavik::Parse::Float;
    // All values are read before any is assigned, so a throw while reading leaves the source as it
    // was.
    const glm::vec3 position{Float(parts[0]), Float(parts[1]), Float(parts[2])};
    const float newRadius = Float(parts[3]), newForce = Float(parts[4]);
    const bool uniform = Tavik::Parse::TrimWhite(parts[5]) == "1";
    const float min = Float(parts[6]), max = Float(parts[7]), left = Float(parts[8]);
    object().setPosition(position);
    radius = newRadius;
    force = newForce;
    isUniformForce = uniform;
    forceScaleMin = min;
    forceScaleMax = max;
    remain = left;
}

void ForceEffector::Frame() {
    if (!isDynamic)
        return;
    remain -= engine::Time::deltaTime();
    // A delay of 0 therefore releases the source on its next Frame.
    if (remain <= 0)
        Release();
}
