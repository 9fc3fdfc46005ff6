#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

/// Operations on scene objects: names, lookups, layers, switching on and off without redundant
/// engine calls, and the component lookups shared by every receiver (objects, components).
namespace Tavik::SceneObjectExtension {

/// The names from the root down, joined with "/": "Root/Panel/Label".
std::string GetFullName(const engine::Object& object);
/// A child or "/" path below the object; else the first of the object and its active descendants
/// named exactly `name`; else null.
engine::Object* FindSceneObject(engine::Object& object, std::string_view name);
/// The first of the object and its active descendants named exactly `name`, depth first; null
/// when the object itself is hidden.
engine::Object* FindActiveNamed(engine::Object& object, std::string_view name);
/// The object and its active descendants; inactive ones keep their layer.
void SetLayer(engine::Object& object, int layer);
/// Flips the object's own active flag.
void ToggleActive(engine::Object& object);
/// Sets the object's own active flag only when it differs, so repeated calls cost nothing.
void ToggleActive(engine::Object& object, bool active);
/// Switches items by position: with neither flag the items up to `index` are on; `reversed` only
/// those after it; `onlyOne` only the one at it; both all but that one. Null items are skipped.
void ToggleItems(std::span<engine::Object* const> items, int index, bool onlyOne = false, bool reversed = false);

/// Whether item `i` is on in `ToggleItems`.
inline bool ItemOn(int i, int index, bool onlyOne, bool reversed) {
    if (onlyOne)
        return reversed ? i != index : i == index;
    return reversed ? i > index : i <= index;
}

template <class T>
bool Has(const engine::Object& object) {
    return object.GetComponent<T>() != nullptr;
}

template <class T>
T* Get(const engine::Object& object) {
    return object.GetComponent<T>();
}

/// The object's own T components, then those on it and its active descendants, each once.
template <class T>
std::vector<T*> GetAll(const engine::Object& object) {
    std::vector<T*> all = object.GetComponents<T>();
    for (T* c : object.GetComponentsInChildren<T>()) {
        if (std::find(all.begin(), all.end(), c) == all.end())
            all.push_back(c);
    }
    return all;
}

template <class T, class Predicate>
std::vector<T*> GetAll(const engine::Object& object, Predicate&& predicate) {
    std::vector<T*> all = GetAll<T>(object);
    std::erase_if(all, [&](T* c) { return !predicate(*c); });
    return all;
}

/// The object's own T, else the first on its active descendants.
template <class T>
T* GetFirst(const engine::Object& object) {
    if (T* own = object.GetComponent<T>())
        return own;
    return object.GetComponentInChildren<T>();
}

/// The object's own T when it satisfies `predicate`, else the first T on the object and its active
/// descendants that does.
template <class T, class Predicate>
T* GetFirst(const engine::Object& object, Predicate&& predicate) {
    if (T* own = object.GetComponent<T>(); own && predicate(*own))
        return own;
    for (T* c : object.GetComponentsInChildren<T>()) {
        if (predicate(*c))
            return c;
    }
    return nullptr;
}

template <class T>
T& GetOrAddComponent(engine::Object& object) {
    if (T* own = object.GetComponent<T>())
        return *own;
    return object.AddComponent<T>();
}

/// The first T on the object or above it; only on active objects unless `includeInactive`.
template <class T>
T* GetComponentInParent(const engine::Object& object, bool includeInactive = false) {
    for (const engine::Object* o = &object; o; o = o->parent()) {
        if (!includeInactive && !o->activeInHierarchy())
            continue;
        if (T* c = o->GetComponent<T>())
            return c;
    }
    return nullptr;
}

}  // namespace Tavik::SceneObjectExtension
