#include "foundation/pool/ObjectPool.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace Tavik {

std::deque<ObjectPool::Key>* ObjectPool::PoolOf(engine::Object& prefab) {
    const auto it = pooledObjects.find(Key(prefab));
    if (it == pooledObjects.end())
        return nullptr;
    if (!it->first) {
        // A pool whose template was destroyed; this object only shares its address.
        for (auto& copy : it->second) {
            if (copy)
                engine::Destroy(*copy);
        }
        pooledObjects.erase(it);
        return nullptr;
    }
    return &it->second;
}

void ObjectPool::DropDestroyedCopies() {
    std::erase_if(spawnedObjects, [](const auto& entry) { return !entry.first; });
}

void ObjectPool::CreatePool(engine::Object& prefab, int initialPoolSize) {
    if (!prefab.IsAlive())
        return;
    ObjectPool& pool = instance();
    if (pool.PoolOf(prefab))
        return;
    auto& parked = pool.pooledObjects[Key(prefab)];
    const std::string name = prefab.name();
    while (static_cast<int>(parked.size()) < initialPoolSize) {
        engine::Object& copy = engine::Instantiate(prefab, &pool.object());
        copy.setName(name);
        copy.setActive(false);
        parked.push_back(Key(copy));
    }
}

void ObjectPool::CreatePool_Sound(engine::Object& prefab, int initialPoolSize) {
    CreatePool(prefab, initialPoolSize);
    // The sound of every parked copy that plays one is loaded now, not at its first play.
    for (engine::Object* copy : GetPooled(prefab))
        if (auto* source = copy->GetComponent<engine::AudioSource>())
            source->Preload();
}

void ObjectPool::CreateStartupPools() {
    ObjectPool& pool = instance();
    if (pool.startupPoolsCreated)
        return;
    pool.startupPoolsCreated = true;
    for (auto& entry : pool.startupPools) {
        if (!entry.prefab.empty())
            CreatePool(entry.prefab.get(), entry.size);
    }
}

void ObjectPool::Created() {
    if (startupPoolMode == StartupPoolMode::AtCreation)
        CreateStartupPools();
}

void ObjectPool::Started() {
    if (startupPoolMode == StartupPoolMode::BeforeFirstFrame)
        CreateStartupPools();
}

void ObjectPool::ClearPool(engine::Object& prefab, bool unloadTemplate) {
    RecycleAll(prefab);
    ObjectPool& pool = instance();
    auto* parked = pool.PoolOf(prefab);
    if (!parked)
        return;
    for (auto& copy : *parked) {
        if (!copy)
            continue;
        if (unloadTemplate)
            engine::DestroyImmediate(*copy);
        else
            engine::Destroy(*copy);
    }
    pool.pooledObjects.erase(Key(prefab));
    if (unloadTemplate)
        engine::Resources::UnloadUnusedAssets();
}

void ObjectPool::AllClear() {
    ObjectPool& pool = instance();
    for (auto& [prefab, parked] : pool.pooledObjects) {
        for (auto& copy : parked) {
            if (copy)
                engine::Destroy(*copy);
        }
    }
    pool.pooledObjects.clear();
}

engine::Object& ObjectPool::Spawn(engine::Object& prefab, engine::Object* parent, const glm::vec3& position,
                                  const glm::quat& rotation) {
    if (!prefab.IsAlive())
        throw engine::DeadRefError();
    const std::string name = prefab.name();
    ObjectPool& pool = instance();
    auto place = [&](engine::Object& copy) {
        copy.setLocalPosition(position);
        copy.setLocalRotation(rotation);
    };
    auto record = [&](engine::Object& copy) {
        pool.spawnedObjects.erase(Key(copy));  // a stale record at the same address
        pool.spawnedObjects.emplace(Key(copy), Key(prefab));
    };
    auto* parked = pool.PoolOf(prefab);
    if (parked) {
        while (!parked->empty()) {
            Key front = parked->front();
            parked->pop_front();
            if (!front)
                continue;
            engine::Object& copy = *front;
            copy.setParent(parent, false);
            place(copy);
            copy.setActive(true);
            record(copy);
            return copy;
        }
    }
    engine::Object& copy = engine::Instantiate(prefab, parent);
    copy.setName(name);
    place(copy);
    if (parked)
        record(copy);
    return copy;
}

void ObjectPool::Recycle(engine::Object& copy) {
    ObjectPool& pool = instance();
    pool.DropDestroyedCopies();
    if (!copy.IsAlive())
        return;
    const auto it = pool.spawnedObjects.find(Key(copy));
    if (it != pool.spawnedObjects.end()) {
        Key prefab = it->second;
        if (prefab) {
            Recycle(copy, *prefab);
            return;
        }
    }
    copy.setActive(false);
}

void ObjectPool::Recycle(engine::Object& copy, engine::Object& prefab) {
    ObjectPool& pool = instance();
    auto* parked = pool.PoolOf(prefab);
    if (!parked || !copy.IsAlive())
        return;
    if (std::find(parked->begin(), parked->end(), Key(copy)) != parked->end())
        return;
    parked->push_back(Key(copy));
    pool.spawnedObjects.erase(Key(copy));
    copy.setParent(&pool.object(), true);
    copy.setActive(false);
}

void ObjectPool::RecycleAll(engine::Object& prefab) {
    ObjectPool& pool = instance();
    pool.DropDestroyedCopies();
    for (auto& [copy, from] : pool.spawnedObjects) {
        if (from == Key(prefab))
            recycleTempList.push_back(copy);
    }
    for (auto& copy : recycleTempList) {
        if (copy)
            Recycle(*copy);
    }
    recycleTempList.clear();
}

void ObjectPool::RecycleAll() {
    ObjectPool& pool = instance();
    pool.DropDestroyedCopies();
    for (auto& [copy, from] : pool.spawnedObjects)
        recycleTempList.push_back(copy);
    for (auto& copy : recycleTempList) {
        if (copy)
            Recycle(*copy);
    }
    recycleTempList.clear();
}

bool ObjectPool::IsSpawned(engine::Object& copy) {
    ObjectPool& pool = instance();
    pool.DropDestroyedCopies();
    return copy.IsAlive() && pool.spawnedObjects.contains(Key(copy));
}

int ObjectPool::CountPooled(engine::Object& prefab) {
    auto* parked = instance().PoolOf(prefab);
    return parked ? static_cast<int>(parked->size()) : 0;
}

int ObjectPool::CountAllPooled() {
    int count = 0;
    for (auto& [prefab, parked] : instance().pooledObjects)
        count += static_cast<int>(parked.size());
    return count;
}

int ObjectPool::CountSpawned(engine::Object& prefab) {
    ObjectPool& pool = instance();
    pool.DropDestroyedCopies();
    return static_cast<int>(std::count_if(pool.spawnedObjects.begin(), pool.spawnedObjects.end(),
                                          [&](const auto& entry) { return entry.second == Key(prefab); }));
}

int ObjectPool::CountAllSpawned() {
    ObjectPool& pool = instance();
    pool.DropDestroyedCopies();
    return static_cast<int>(pool.spawnedObjects.size());
}

std::vector<engine::Object*>& ObjectPool::GetPooled(engine::Object& prefab, std::vector<engine::Object*>& list,
                                                    bool appendList) {
    if (!appendList)
        list.clear();
    if (auto* parked = instance().PoolOf(prefab)) {
        for (auto& copy : *parked) {
            if (copy)
                list.push_back(copy.get());
        }
    }
    return list;
}

std::vector<engine::Object*> ObjectPool::GetPooled(engine::Object& prefab) {
    std::vector<engine::Object*> list;
    GetPooled(prefab, list);
    return list;
}

std::vector<engine::Object*>& ObjectPool::GetSpawned(engine::Object& prefab, std::vector<engine::Object*>& list,
                                                     bool appendList) {
    if (!appendList)
        list.clear();
    ObjectPool& pool = instance();
    pool.DropDestroyedCopies();
    for (auto& [copy, from] : pool.spawnedObjects) {
        if (from == Key(prefab))
            list.push_back(copy.get());
    }
    return list;
}

std::vector<engine::Object*> ObjectPool::GetSpawned(engine::Object& prefab) {
    std::vector<engine::Object*> list;
    GetSpawned(prefab, list);
    return list;
}

}  // namespace Tavik
