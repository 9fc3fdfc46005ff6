#pragma once

#include <limits>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Collision.h"

namespace engine {

class ComponentTypes;

class Collider;

/// Queries and settings of the physics, in 3D terms: points and directions are 3D, with z ignored
/// (everything moves in the XY plane), distances are measured in that plane. Each query first
/// brings bodies and colliders up to date with their objects.
namespace Physics {

/// Defaults to (0, -9.81, 0).
glm::vec3 gravity();
void setGravity(const glm::vec3& gravity);

/// Whether colliders on layers a and b touch each other; all pairs do at first. Layers are 0 to
/// 31; others throw `std::out_of_range`.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);

/// The nearest active collider of the mask that the ray enters within maxDistance. A collider that
/// holds the ray's start is not hit. A direction without x and y hits nothing.
std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  LayerMask mask = everyLayer);
/// Every collider that `Raycast` could hit along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                   float maxDistance = std::numeric_limits<float>::infinity(),
                                   LayerMask mask = everyLayer);
/// Every active collider of the mask that overlaps the sphere (its circle in the XY plane).
std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask = everyLayer);

}  // namespace Physics

/// The same, in 2D terms. Both serve one world: 2D and 3D bodies meet each other.
namespace Physics2D {

glm::vec2 gravity();
void setGravity(glm::vec2 gravity);
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);
std::optional<RaycastHit> Raycast(glm::vec2 origin, glm::vec2 direction,
                                  float distance = std::numeric_limits<float>::infinity(), LayerMask mask = everyLayer);
std::vector<RaycastHit> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                   float distance = std::numeric_limits<float>::infinity(),
                                   LayerMask mask = everyLayer);

}  // namespace Physics2D

/// Lists the physics components for content (`Rigidbody`, `Rigidbody2D`, `SphereCollider`,
/// `CircleCollider2D`, `BoxCollider`).
void RegisterPhysicsComponents(ComponentTypes& types);

}  // namespace engine
