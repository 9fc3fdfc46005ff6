/*
 * Walks object trees and changes active flags for the non-template operations. Both recursive
 * walks skip an inactive child together with everything below it. FindSceneObject tries the
 * object's own Find before falling back to FindActiveNamed, and ToggleItems applies each state
 * through the guarded ToggleActive.
 */
#include "foundation/scene/SceneObjectExtension.h"

namespace Tavik::SceneObjectExtension {
namespace {

// The starting object is not tested, so it takes the layer even when inactive.
void SetActiveLayer(engine::Object& object, int layer) {
    object.setLayer(layer);
    for (auto* child : object.children()) {
        if (child->activeInHierarchy())
            SetActiveLayer(*child, layer);
    }
}

}  // namespace

std::string GetFullName(const engine::Object& object) {
    return object.Path();
}

engine::Object* FindSceneObject(engine::Object& object, std::string_view name) {
    if (auto* found = object.Find(name))
        return found;
    return FindActiveNamed(object, name);
}

engine::Object* FindActiveNamed(engine::Object& object, std::string_view name) {
    // Nothing below an inactive object is active in the hierarchy, so the whole branch can be left
    // here.
    if (!object.activeInHierarchy())
        return nullptr;
    if (object.name() == name)
        return &object;
    for (auto* child : object.children()) {
        if (auto* found = FindActiveNamed(*child, name))
            return found;
    }
    return nullptr;
}

void SetLayer(engine::Object& object, int layer) {
    SetActiveLayer(object, layer);
}

// This reads the object's own flag, so an object hidden only by its parent is switched off, not
// on.
void ToggleActive(engine::Object& object) {
    object.setActive(!object.activeSelf());
}

void ToggleActive(engine::Object& object, bool active) {
    if (object.activeSelf() != active)
        object.setActive(active);
}

void ToggleItems(std::span<engine::Object* const> items, int index, bool onlyOne, bool reversed) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i])
            ToggleActive(*items[i], ItemOn(static_cast<int>(i), index, onlyOne, reversed));
    }
}

}  // namespace Tavik::SceneObjectExtension
