/*
 * The copy overload sets the layer on the whole subtree because a template can bring children,
 * while a new empty object needs only its own layer set.
 */
#include "engine/widgets/AddChild.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine::widgets {

Object& AddChild(Object& parent, const Object& original) {
    Object& copy = Instantiate(original, &parent, false);
    copy.SetLayerRecursively(parent.layer());
    return copy;
}

Object& AddChild(Object& parent, std::string name) {
    Object& child = parent.scene().CreateObject(std::move(name), &parent);
    child.setLayer(parent.layer());
    return child;
}

}  // namespace engine::widgets
