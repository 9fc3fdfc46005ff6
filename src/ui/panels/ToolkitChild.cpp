/*
 * Adds a child to an object, as a copy of a template or as a new empty object, and in both cases
 * gives it the parent's layer.
 */
#include "ui/panels/ToolkitChild.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace Tavik {

engine::Object& AddToolkitChild(engine::Object& parent, const engine::Object& prefab) {
    engine::Object& copy = engine::Instantiate(prefab, &parent, false);
    copy.setName(prefab.name());
    copy.setLayer(parent.layer());
    return copy;
}

engine::Object& AddToolkitChild(engine::Object& parent, const char* name) {
    engine::Object& child = parent.scene().CreateObject(name, &parent);
    // These values put the child at its parent's origin, at the parent's scale.
    child.setLocalPosition({0, 0, 0});
    child.setLocalScale({1, 1, 1});
    child.setLayer(parent.layer());
    return child;
}

}  // namespace Tavik
