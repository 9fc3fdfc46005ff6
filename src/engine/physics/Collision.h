#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Object;
class PhysicsBody;

/// One bit per layer: bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask everyLayer = ~LayerMask{0};

/// What a contact hook (`CollisionBegan`, `CollisionStayed`, `CollisionEnded`) learns. Seen from the
/// component that receives it: "this" side is its own, "other" the side it touched. The pointers are
/// valid for the call; keep a `Ref` to hold on to them.
struct Collision {
    Collider* collider = nullptr;      ///< the other side's collider that touched
    Collider* thisCollider = nullptr;  ///< this side's collider that touched
    glm::vec3 point{0};                ///< where they touch; zero at an end
    glm::vec3 normal{0};               ///< unit vector from the other side towards this one; zero at an end
    glm::vec3 relativeVelocity{0};     ///< this side's velocity minus the other's as they met; zero at an end

    /// The other side's body, or nullptr for a collider without one.
    PhysicsBody* body() const;
    /// The other side's object: that of its body when it has one, else that of its collider.
    Object& object() const;
};

/// What a ray cast met.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};  ///< the surface normal at the point, facing the ray's start
    float distance = 0;   ///< from the ray's start, in the XY plane

    PhysicsBody* body() const;
    /// The object of the body when there is one, else that of the collider.
    Object& object() const;
};

}  // namespace engine
