/*
 * Lets a component stand in for its object: lookups are brought in from ComponentExtension, and
 * switching is forwarded to SceneObjectExtension with component.object(). ToggleItems works out
 * each state from the position through ItemOn and applies it with the two-argument ToggleActive,
 * so an object already in the wanted state gets no setActive call.
 */
#pragma once

#include <span>

#include "engine/core/Component.h"
#include "foundation/scene/ComponentExtension.h"
#include "foundation/scene/SceneObjectExtension.h"

/// Switching and lookups asked of a script component: they act on its object.
namespace Tavik::BehaviourExtension {

using ComponentExtension::Get;
using ComponentExtension::GetAll;
using ComponentExtension::GetComponentInParent;
using ComponentExtension::GetFirst;
using ComponentExtension::GetOrAddComponent;
using ComponentExtension::Has;

inline void ToggleActive(engine::Component& component) {
    SceneObjectExtension::ToggleActive(component.object());
}
inline void ToggleActive(engine::Component& component, bool active) {
    SceneObjectExtension::ToggleActive(component.object(), active);
}
/// `SceneObjectExtension::ToggleItems` over the components' objects.
template <class C>
void ToggleItems(std::span<C* const> items, int index, bool onlyOne = false, bool reversed = false) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A null item still takes up its position, so the items after it keep their index.
        if (items[i])
            ToggleActive(*items[i], SceneObjectExtension::ItemOn(static_cast<int>(i), index, onlyOne, reversed));
    }
}
// Template deduction does not turn a vector into a span, so this overload lets callers pass a
// vector without naming C.
template <class C>
void ToggleItems(const std::vector<C*>& items, int index, bool onlyOne = false, bool reversed = false) {
    ToggleItems(std::span<C* const>(items), index, onlyOne, reversed);
}

}  // namespace Tavik::BehaviourExtension
