/*
 * Keeps a factory for each listed type, found by content name in Create and by runtime type in
 * CreateLike and NameOf.
 */
#include "engine/core/ComponentTypes.h"

#include <stdexcept>

namespace engine {

std::unique_ptr<Component> ComponentTypes::Create(std::string_view name) const {
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second.make();
}

std::unique_ptr<Component> ComponentTypes::CreateLike(const Component& prototype) const {
    // typeid on a polymorphic reference gives the dynamic type, so a component passed as its base
    // still finds its own entry.
    auto it = byType.find(std::type_index(typeid(prototype)));
    if (it == byType.end())
        throw std::logic_error(std::string("component type is not listed, so it cannot be copied: ") +
                               typeid(prototype).name());
    return it->second.make();
}

std::string ComponentTypes::NameOf(const Component& component) const {
    auto it = byType.find(std::type_index(typeid(component)));
    return it == byType.end() ? typeid(component).name() : it->second.name;
}

ComponentTypes& ComponentTypes::Shared() {
    // Built on the first call, so its use does not depend on the order of static initialisation.
    static ComponentTypes types;
    return types;
}

}  // namespace engine
