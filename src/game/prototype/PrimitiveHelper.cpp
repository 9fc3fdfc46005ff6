/*
 * Passes each of the prototype's requests for a plain shape on to the framework's template helper
 * with its arguments unchanged; nothing is cached or checked here, so how meshes are shared is
 * settled there.
 */
#include "game/prototype/PrimitiveHelper.h"

#include "foundation/scene/TemplateUtil.h"

namespace P3::PrimitiveHelper {

// The framework keeps the shared meshes; the prototype asks it.
engine::Object& CreatePrimitive(engine::gfx::PrimitiveType type, bool withCollider) {
    return Tavik::TemplateUtil::CreatePrimitive(type, withCollider);
}

std::shared_ptr<const engine::gfx::Mesh> GetPrimitiveMesh(engine::gfx::PrimitiveType type) {
    return Tavik::TemplateUtil::GetPrimitiveMesh(type);
}

std::shared_ptr<const engine::gfx::Mesh> CreatePrimitiveMesh(engine::gfx::PrimitiveType type) {
    return Tavik::TemplateUtil::CreatePrimitiveMesh(type);
}

}  // namespace P3::PrimitiveHelper
