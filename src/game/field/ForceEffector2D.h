/*
 * Declares a force source for 2D bodies and its two working kinds, one pulling and one pushing. A
 * caller goes through `Apply`; the derived kinds pass that to `ApplyCalculated`, which calls back
 * into their own `CalcForce` and so into `RadialForce` with the sign of the kind. The chained
 * setters prepare a source, and `DestroyAfter` is the one that turns it into a temporary source.
 */
#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class Object;
class Rigidbody2D;
}  // namespace engine

/// A force source for 2D bodies, with the fields and operations of `ForceEffector`. Offsets are
/// always taken in the XY plane; `coordinateType` is kept but not read, and the source writes no
/// saved record.
class ForceEffector2D : public engine::Component {
public:
    int coordinateType = 0;
    // Distance at which the strength scale reaches its rim end; at 0 or less, every distance
    // counts as the rim.
    float radius = 5.25f;
    float force = 10;
    // When set, both scale limits are ignored and only `force` and the caller's scale count.
    bool isUniformForce = false;
    // A pull has this factor at the rim, a push at the centre; `forceScaleMax` applies at the
    // opposite end.
    float forceScaleMin = 0.4f;
    float forceScaleMax = 1;

    void Describe(engine::Fields& fields) override;

    /// "<type>: remain=<seconds> / " (the record is always empty).
    virtual std::string ToString() const;
    virtual std::string_view effectorType() const { return {}; }
    virtual void Apply(const engine::Object& target, engine::Rigidbody2D& body, float scale, float min) {
        (void)target, (void)body, (void)scale, (void)min;
    }
    virtual glm::vec2 CalcForce(const engine::Object& target, float scale) {
        (void)target, (void)scale;
        return glm::vec2(0);
    }

    // True for a source that is not dynamic; otherwise the pool decides whether the object is
    // still spawned.
    bool IsLive() const;
    void Release();
    bool IsDynamic() const { return isDynamic; }
    float remainTime() const { return remain; }

    /// Local position (x, y, 0), world rotation the identity.
    ForceEffector2D& SetPos(float x, float y);
    ForceEffector2D& SetField(float radius, float force);
    // Both factors are clamped to [0, 1]. Leaving out the minimum sets it to 1, not to the field's
    // initial 0.4.
    ForceEffector2D& SetForceScale(float forceScaleMax, float forceScaleMin = 1, bool isUniformForce = false);
    // A delay of 0 or less releases the object at the next `Frame`.
    ForceEffector2D& DestroyAfter(float delay);
    std::string GetSerializedData() const { return {}; }
    void SetSerializedData(std::string_view data) { (void)data; }

protected:
    void Frame() override;

    glm::vec2 RadialForce(const engine::Object& target, float scale, float sign) const;
    void ApplyCalculated(const engine::Object& target, engine::Rigidbody2D& body, float scale, float min);

    // Last result of `CalcForce` in `ApplyCalculated`, overwritten by each call.
    glm::vec2 f{0};

private:
    bool isDynamic = false;
    // Seconds left; counts down only while `isDynamic` is set.
    float remain = 0;
};

class ForceAttractor2D : public ForceEffector2D {
public:
    std::string_view effectorType() const override { return "[ A ]"; }
    glm::vec2 CalcForce(const engine::Object& target, float scale) override { return RadialForce(target, scale, -1); }
    void Apply(const engine::Object& target, engine::Rigidbody2D& body, float scale, float min) override {
        ApplyCalculated(target, body, scale, min);
    }
};

class ForceRepulsor2D : public ForceEffector2D {
public:
    std::string_view effectorType() const override { return "[ R ]"; }
    glm::vec2 CalcForce(const engine::Object& target, float scale) override { return RadialForce(target, scale, 1); }
    void Apply(const engine::Object& target, engine::Rigidbody2D& body, float scale, float min) override {
        ApplyCalculated(target, body, scale, min);
    }
};
