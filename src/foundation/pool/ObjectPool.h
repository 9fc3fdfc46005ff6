#pragma once

#include <concepts>
#include <deque>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/SingletonMB.h"

namespace Tavik {

template <class T>
class ObjectPoolInstance;

template <class T>
concept PooledComponent = std::derived_from<T, engine::Component>;

/// Keeps copies of templates for reuse, one pool per template: parked copies wait, inactive, under
/// the pool's object "_ObjectPool" (kept across scene loads); copies that are out are recorded with
/// their template. Copies carry the template's exact name. Everything is static and works on the
/// one pool component; each operation also takes a component, meaning its object.
///
/// A copy destroyed by other code is dropped from the records; return copies (or clear their pool)
/// before destroying a scene that holds them.
class ObjectPool : public SingletonMB<ObjectPool> {
public:
    /// When the start-up pools are made.
    enum class StartupPoolMode { AtCreation = 0, BeforeFirstFrame = 1, CallManually = 2 };
    struct StartupPool {
        int size = 0;
        engine::Template prefab;
        void Describe(engine::Fields& fields) { fields("size", size)("template", prefab); }
    };

    StartupPoolMode startupPoolMode = StartupPoolMode::AtCreation;
    std::vector<StartupPool> startupPools;

    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        fields("startupPoolMode", startupPoolMode)("startupPools", startupPools);
    }

    /// Makes the template's pool with that many parked copies; a copy of an active template runs its
    /// creation hooks before it is parked. Nothing happens for a destroyed template or an existing
    /// pool (which keeps its size).
    static void CreatePool(engine::Object& prefab, int initialPoolSize = 0);
    /// As `CreatePool`, for templates that play sounds.
    static void CreatePool_Sound(engine::Object& prefab, int initialPoolSize);
    /// `CreatePool`, then a typed view of the pool.
    template <class T>
    static ObjectPoolInstance<T> CreateObjectPoolInstance(engine::Object& prefab, int initialPoolSize);
    /// Makes the start-up pools listed on the pool component, once.
    static void CreateStartupPools();
    /// Returns every copy of the template that is out, destroys its parked copies (at once with
    /// `unloadTemplate`, else at the end of the frame) and drops the pool. With `unloadTemplate`
    /// the cached assets that nothing uses any more are then released (`UnloadUnusedAssets`).
    static void ClearPool(engine::Object& prefab, bool unloadTemplate = false);
    /// Destroys the parked copies of every pool and drops all pools; copies that are out stay out.
    static void AllClear();

    /// A parked copy (the one parked first) made active under `parent` (null: a root) at the local
    /// position and rotation; else a new copy, in the template's own active state. Both are then out.
    /// A template without a pool gives a copy that is never out. A destroyed template throws
    /// `engine::DeadRefError`.
    static engine::Object& Spawn(engine::Object& prefab, engine::Object* parent, const glm::vec3& position,
                                 const glm::quat& rotation);
    static engine::Object& Spawn(engine::Object& prefab) { return Spawn(prefab, nullptr, glm::vec3(0), Identity()); }
    static engine::Object& Spawn(engine::Object& prefab, const glm::vec3& position) {
        return Spawn(prefab, nullptr, position, Identity());
    }
    /// Euler angles in degrees.
    static engine::Object& Spawn(engine::Object& prefab, const glm::vec3& position, const glm::vec3& euler) {
        return Spawn(prefab, nullptr, position, Euler(euler));
    }
    static engine::Object& Spawn(engine::Object& prefab, const glm::vec3& position, const glm::quat& rotation) {
        return Spawn(prefab, nullptr, position, rotation);
    }
    static engine::Object& Spawn(engine::Object& prefab, engine::Object* parent) {
        return Spawn(prefab, parent, glm::vec3(0), Identity());
    }
    static engine::Object& Spawn(engine::Object& prefab, engine::Object* parent, const glm::vec3& position) {
        return Spawn(prefab, parent, position, Identity());
    }
    static engine::Object& Spawn(engine::Object& prefab, engine::Object* parent, const glm::vec3& position,
                                 const glm::vec3& euler) {
        return Spawn(prefab, parent, position, Euler(euler));
    }
    /// The same forms for a component template, answering the copy's component.
    template <PooledComponent T, class... A>
    static T& Spawn(T& prefab, A&&... args) {
        return *Spawn(prefab.object(), std::forward<A>(args)...).template GetComponent<T>();
    }

    /// Returns a copy that is out to its pool; any other object is only deactivated.
    static void Recycle(engine::Object& copy);
    /// Parks the copy in the template's pool (not twice); without a pool nothing happens.
    static void Recycle(engine::Object& copy, engine::Object& prefab);
    template <PooledComponent T>
    static void Recycle(T& copy) {
        Recycle(copy.object());
    }
    static void RecycleAll(engine::Object& prefab);
    template <PooledComponent T>
    static void RecycleAll(T& prefab) {
        RecycleAll(prefab.object());
    }
    static void RecycleAll();

    static bool IsSpawned(engine::Object& copy);
    static int CountPooled(engine::Object& prefab);
    static int CountAllPooled();
    static int CountSpawned(engine::Object& prefab);
    static int CountAllSpawned();
    template <PooledComponent T>
    static int CountPooled(T& prefab) {
        return CountPooled(prefab.object());
    }
    template <PooledComponent T>
    static int CountSpawned(T& prefab) {
        return CountSpawned(prefab.object());
    }

    /// The template's parked copies, added to `list` (emptied first unless `appendList`).
    static std::vector<engine::Object*>& GetPooled(engine::Object& prefab, std::vector<engine::Object*>& list,
                                                   bool appendList = false);
    static std::vector<engine::Object*> GetPooled(engine::Object& prefab);
    /// The template's copies that are out.
    static std::vector<engine::Object*>& GetSpawned(engine::Object& prefab, std::vector<engine::Object*>& list,
                                                    bool appendList = false);
    static std::vector<engine::Object*> GetSpawned(engine::Object& prefab);
    template <PooledComponent T>
    static std::vector<T*>& GetPooled(T& prefab, std::vector<T*>& list, bool appendList = false) {
        return Components(GetPooled(prefab.object()), list, appendList);
    }
    template <PooledComponent T>
    static std::vector<T*>& GetSpawned(T& prefab, std::vector<T*>& list, bool appendList = false) {
        return Components(GetSpawned(prefab.object()), list, appendList);
    }

protected:
    void Created() override;
    void Started() override;

private:
    using Key = engine::Ref<engine::Object>;

    static glm::quat Identity() { return glm::quat(1, 0, 0, 0); }
    static glm::quat Euler(const glm::vec3& degrees) { return glm::quat(glm::radians(degrees)); }
    template <class T>
    static std::vector<T*>& Components(const std::vector<engine::Object*>& objects, std::vector<T*>& list,
                                       bool appendList) {
        if (!appendList)
            list.clear();
        for (auto* o : objects)
            list.push_back(o->GetComponent<T>());
        return list;
    }
    /// The pool of a template, or null; a record left by a destroyed template is dropped.
    std::deque<Key>* PoolOf(engine::Object& prefab);
    void DropDestroyedCopies();

    std::unordered_map<Key, std::deque<Key>> pooledObjects;
    std::unordered_map<Key, Key> spawnedObjects;
    bool startupPoolsCreated = false;
    static inline std::vector<Key> recycleTempList;
};

/// A typed view of one template's pool: spawns answer the copy's component, cached per copy.
template <class T>
class ObjectPoolInstance {
public:
    explicit ObjectPoolInstance(engine::Object& prefab) : prefab(&prefab) {
        for (auto* copy : ObjectPool::GetPooled(prefab))
            components[copy] = copy->GetComponent<T>();
    }

    template <class... A>
    T* Spawn(A&&... args) {
        return GetComponent(ObjectPool::Spawn(*prefab, std::forward<A>(args)...));
    }
    /// The copy's component T, looked up once.
    T* GetComponent(engine::Object& copy) {
        auto [it, added] = components.try_emplace(engine::Ref<engine::Object>(copy), nullptr);
        if (added || !it->first)
            it->second = copy.GetComponent<T>();
        return it->second;
    }

    engine::Object& prefabObject() const { return *prefab; }

private:
    engine::Ref<engine::Object> prefab;
    std::unordered_map<engine::Ref<engine::Object>, T*> components;
};

template <class T>
ObjectPoolInstance<T> ObjectPool::CreateObjectPoolInstance(engine::Object& prefab, int initialPoolSize) {
    CreatePool(prefab, initialPoolSize);
    return ObjectPoolInstance<T>(prefab);
}

/// The pool's operations named on their templates and copies, for callers that read better so.
namespace ObjectPoolExtensions {

template <class... A>
void CreatePool(A&&... args) {
    ObjectPool::CreatePool(std::forward<A>(args)...);
}
template <class... A>
void CreatePool_Sound(A&&... args) {
    ObjectPool::CreatePool_Sound(std::forward<A>(args)...);
}
template <class... A>
void ClearPool(A&&... args) {
    ObjectPool::ClearPool(std::forward<A>(args)...);
}
template <class... A>
decltype(auto) Spawn(A&&... args) {
    return ObjectPool::Spawn(std::forward<A>(args)...);
}
template <class... A>
void Recycle(A&&... args) {
    ObjectPool::Recycle(std::forward<A>(args)...);
}
template <class... A>
void RecycleAll(A&&... args) {
    ObjectPool::RecycleAll(std::forward<A>(args)...);
}
template <class... A>
int CountPooled(A&&... args) {
    return ObjectPool::CountPooled(std::forward<A>(args)...);
}
template <class... A>
int CountSpawned(A&&... args) {
    return ObjectPool::CountSpawned(std::forward<A>(args)...);
}
template <class... A>
decltype(auto) GetPooled(A&&... args) {
    return ObjectPool::GetPooled(std::forward<A>(args)...);
}
template <class... A>
decltype(auto) GetSpawned(A&&... args) {
    return ObjectPool::GetSpawned(std::forward<A>(args)...);
}

}  // namespace ObjectPoolExtensions
}  // namespace Tavik
