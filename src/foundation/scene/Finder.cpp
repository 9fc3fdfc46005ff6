/*
 * Looks objects up by tag and, when a parent is given, narrows the result afterwards.
 */
#include "foundation/scene/Finder.h"

#include "engine/core/Engine.h"

namespace Tavik::Finder {

std::vector<engine::Object*> GetTransformWithTag(std::string_view tag, const engine::Object* parent) {
    std::vector<engine::Object*> found = engine::FindObjectsWithTag(tag);
    // Erasing keeps the remaining objects in their original relative order.
    if (parent)
        std::erase_if(found, [parent](engine::Object* o) { return o->parent() != parent; });
    return found;
}

}  // namespace Tavik::Finder
