#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A set of objects loaded and unloaded together. The engine holds three: the active scene, the
/// scene of objects kept across loads, and the store of content templates (whose objects never run).
class Scene {
public:
    explicit Scene(std::string key) : sceneKey(std::move(key)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// The resource path the scene was loaded from ("Game", "Title").
    const std::string& key() const { return sceneKey; }
    /// A new active object under `parent` (nullptr: a root of this scene). Its scene is the parent's.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    const std::vector<Object*>& roots() const { return rootObjects; }
    /// A root by name, or a "/"-separated path from a root.
    Object* Find(std::string_view path) const;
    std::size_t objectCount() const { return objects.size(); }

    template <class T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
        for (auto* r : rootObjects)
            r->GetComponentsInChildren(out, includeInactive, true);
    }

private:
    friend class Object;
    friend class Engine;
    friend Object& Instantiate(const Object&, Object*, bool);

    void AddRoot(Object& o, int index = -1);
    void RemoveRoot(Object& o);
    /// Moves an object and everything below it to another scene.
    void Transfer(Object& o, Scene& to);

    std::string sceneKey;
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Object*> rootObjects;
};

}  // namespace engine
