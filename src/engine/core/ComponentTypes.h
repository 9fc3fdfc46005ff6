#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

/// The components that content may name and that templates may copy. Each layer lists its own in
/// one function, which the program calls at start-up (no self-registering statics).
class ComponentTypes {
public:
    template <class T>
    void Add(std::string name) {
        Entry e{name, [] { return std::unique_ptr<Component>(std::make_unique<T>()); }};
        byType[std::type_index(typeid(T))] = e;
        byName[std::move(name)] = std::move(e);
    }
    /// A new component of the named type, or nullptr when no such type is listed.
    std::unique_ptr<Component> Create(std::string_view name) const;
    /// A new component of the same type as `prototype`; throws when the type is not listed.
    std::unique_ptr<Component> CreateLike(const Component& prototype) const;
    /// The content name of a listed type, or its compiler name.
    std::string NameOf(const Component& component) const;
    bool Has(std::string_view name) const { return byName.count(std::string(name)) > 0; }

    /// The process-wide list.
    static ComponentTypes& Shared();

private:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
    };
    std::unordered_map<std::type_index, Entry> byType;
    std::unordered_map<std::string, Entry> byName;
};

}  // namespace engine
