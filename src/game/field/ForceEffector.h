#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Object;
class Rigidbody;
}  // namespace engine

/// The plane in which a force source measures offsets and distances.
enum class EffectorCoordinateType { XY = 0, XZ = 1, XYZ = 2 };

/// A force source of the play field: a centre (its object's position), a radius and a strength.
/// The base acts on nothing; `ForceAttractor` pulls pieces towards its centre and `ForceRepulsor`
/// pushes them away. A dynamic source lives for `remain` seconds and then returns its object to
/// its pool.
///
/// A computation keeps its intermediate values in the source, so `CalcForce` is not re-entrant.
class ForceEffector : public engine::Component {
public:
    EffectorCoordinateType coordinateType = EffectorCoordinateType::XZ;
    /// The distance over which the strength goes from one end of its scale to the other.
    float radius = 5.25f;
    float force = 10;
    /// The same strength at every distance.
    bool isUniformForce = false;
    float forceScaleMin = 0.4f;
    float forceScaleMax = 1;

    void Describe(engine::Fields& fields) override;

    /// "<type>: remain=<seconds> / <record>".
    virtual std::string ToString() const;
    /// The type text the play field tells the kinds apart by: "" for the base.
    virtual std::string_view effectorType() const { return {}; }
    /// Gives the body the source's force as a continuous force. The base applies nothing.
    virtual void Apply(const engine::Object& target, engine::Rigidbody& body, float scale, float min) {
        (void)target, (void)body, (void)scale, (void)min;
    }
    /// The force on a target at the target's world position, times `scale`. The base gives zero.
    virtual glm::vec3 CalcForce(const engine::Object& target, float scale);

    /// A scene source always; a dynamic one while its object is out of its pool.
    bool IsLive() const;
    /// Returns the source's object to its pool.
    void Release();
    bool IsDynamic() const { return isDynamic; }
    /// Seconds left for a dynamic source.
    float remainTime() const { return remain; }

    /// Local position `pos`, world rotation the identity.
    ForceEffector& SetPos(const glm::vec3& pos);
    ForceEffector& SetField(float radius, float force);
    /// The maximum comes first; both are clamped to [0, 1].
    ForceEffector& SetForceScale(float forceScaleMax, float forceScaleMin = 1, bool isUniformForce = false);
    /// Makes the source dynamic, returning to its pool after `delay` seconds.
    ForceEffector& DestroyAfter(float delay);

    /// The record "<type>@x:y:z:radius:force:uniform:min:max:remain". Whether the source is
    /// dynamic is not part of it.
    std::string GetSerializedData() const;
    /// Reads the part of a record after "@". A record with fewer than nine fields is refused with
    /// `std::invalid_argument` and changes nothing.
    void SetSerializedData(std::string_view data);

protected:
    void Frame() override;

    /// The offset from the source to the target in the source's plane; false for an unknown plane.
    bool Offset(const engine::Object& target, glm::vec3& offset) const;
    /// The attractor's and repulsor's force: `sign` -1 pulls and grows toward the centre, +1
    /// pushes and grows toward the rim.
    glm::vec3 RadialForce(const engine::Object& target, float scale, float sign);
    /// `CalcForce` applied to the body as a continuous force, kept in `f`, unless `min` > 0 and
    /// the force is no stronger than `min`.
    void ApplyCalculated(const engine::Object& target, engine::Rigidbody& body, float scale, float min);

    /// The last force applied by `Apply`.
    glm::vec3 f{0};

private:
    bool isDynamic = false;
    float remain = 0;
};

/// Pulls pieces towards its centre, most strongly near the centre.
class ForceAttractor : public ForceEffector {
public:
    static constexpr std::string_view TYPE_FORCE_ATTRACTOR = "[ A ]";

    std::string_view effectorType() const override { return TYPE_FORCE_ATTRACTOR; }
    glm::vec3 CalcForce(const engine::Object& target, float scale) override { return RadialForce(target, scale, -1); }
    void Apply(const engine::Object& target, engine::Rigidbody& body, float scale, float min) override {
        ApplyCalculated(target, body, scale, min);
    }
};

/// Pushes pieces away from its centre, most strongly at its rim. The play field never lets it act
/// on a piece that has just been shot.
class ForceRepulsor : public ForceEffector {
public:
    static constexpr std::string_view TYPE_FORCE_REPULSOR = "[ R ]";

    std::string_view effectorType() const override { return TYPE_FORCE_REPULSOR; }
    glm::vec3 CalcForce(const engine::Object& target, float scale) override { return RadialForce(target, scale, 1); }
    void Apply(const engine::Object& target, engine::Rigidbody& body, float scale, float min) override {
        ApplyCalculated(target, body, scale, min);
    }
};
