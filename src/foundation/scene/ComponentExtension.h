/*
 * Forwards each lookup to the SceneObjectExtension function of the same name with c.object(), so a
 * component and its object give the same answers. The component passed in is not left out of the
 * search, so asking for its own type can return the component itself.
 */
#pragma once

#include "engine/core/Component.h"
#include "foundation/scene/SceneObjectExtension.h"

/// The component lookups of `SceneObjectExtension`, asked of a component's object.
namespace Tavik::ComponentExtension {

template <class T>
bool Has(const engine::Component& c) {
    return SceneObjectExtension::Has<T>(c.object());
}
template <class T>
T* Get(const engine::Component& c) {
    return SceneObjectExtension::Get<T>(c.object());
}
template <class T>
std::vector<T*> GetAll(const engine::Component& c) {
    return SceneObjectExtension::GetAll<T>(c.object());
}
// The predicate is called with a reference to each component, not a pointer.
template <class T, class Predicate>
std::vector<T*> GetAll(const engine::Component& c, Predicate&& predicate) {
    return SceneObjectExtension::GetAll<T>(c.object(), std::forward<Predicate>(predicate));
}
template <class T>
T* GetFirst(const engine::Component& c) {
    return SceneObjectExtension::GetFirst<T>(c.object());
}
template <class T, class Predicate>
T* GetFirst(const engine::Component& c, Predicate&& predicate) {
    return SceneObjectExtension::GetFirst<T>(c.object(), std::forward<Predicate>(predicate));
}
// The const covers the component only: its object may still gain a new T here.
template <class T>
T& GetOrAddComponent(const engine::Component& c) {
    return SceneObjectExtension::GetOrAddComponent<T>(c.object());
}
template <class T>
T* GetComponentInParent(const engine::Component& c, bool includeInactive = false) {
    return SceneObjectExtension::GetComponentInParent<T>(c.object(), includeInactive);
}

}  // namespace Tavik::ComponentExtension
