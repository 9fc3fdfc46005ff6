#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/graphics/Mesh.h"

/// The circle game's own prototype of a different small game; nothing of the main game uses it.
namespace P3 {

/// Plain shapes for drawing without assets: objects of the active scene that share one mesh a
/// shape, made on demand.
namespace PrimitiveHelper {

/// With a collider, the engine's own primitive; without, an object named after the shape with a
/// mesh filter showing the shared mesh of that shape and a mesh renderer.
engine::Object& CreatePrimitive(engine::gfx::PrimitiveType type, bool withCollider);
/// The shared mesh of a shape, made on first use.
std::shared_ptr<const engine::gfx::Mesh> GetPrimitiveMesh(engine::gfx::PrimitiveType type);
/// Makes the shared mesh of a shape from a passing engine primitive, replacing one made before.
std::shared_ptr<const engine::gfx::Mesh> CreatePrimitiveMesh(engine::gfx::PrimitiveType type);

}  // namespace PrimitiveHelper

}  // namespace P3
