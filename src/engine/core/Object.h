#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Tracked.h"

namespace engine {

class Scene;
namespace detail {
struct Cloner;
}

/// A scene object: a name, a tag, a layer, an active flag, a transform, ordered children and the
/// components that it owns. Objects are made by a scene (`Scene::CreateObject`), by copying a
/// template (`Instantiate`) or by loading content, and are destroyed with `Destroy`.
///
/// The transform is local position, rotation and scale relative to the parent. World values are
/// derived on demand; a zero scale on any axis keeps them finite (inverse operations treat the
/// collapsed axis as 0).
class Object final : public Tracked {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& name() const { return objectName; }
    void setName(std::string name) { objectName = std::move(name); }
    const std::string& tag() const { return objectTag; }
    void setTag(std::string tag) { objectTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return objectTag == tag; }
    /// 0 to 31; cameras and physics select by it.
    int layer() const { return objectLayer; }
    void setLayer(int layer);
    /// Sets the layer of this object and all below it.
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return selfActive; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const { return hierarchyActive; }
    /// Activating runs the pending `Created`, then `Enabled`, of every component that becomes
    /// active; deactivating runs `Disabled` and stops the routines of those components.
    void setActive(bool active);

    Scene& scene() const { return *ownerScene; }
    /// True for objects that belong to a content template rather than a running scene.
    bool IsTemplate() const;
    /// True once destruction has been asked for, deferred or not.
    bool IsBeingDestroyed() const { return destroying || destroyRequested; }

    // Hierarchy ------------------------------------------------------------------------------

    Object* parent() const { return parentObject; }
    /// Moves the object under `parent` (nullptr: a root of its scene), as the last child. With
    /// `worldPositionStays` the world position, rotation and scale are kept; otherwise the local ones.
    /// Re-parenting under a descendant of itself is refused with `std::invalid_argument`.
    void setParent(Object* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return childObjects.size(); }
    Object& child(std::size_t index) const { return *childObjects.at(index); }
    const std::vector<Object*>& children() const { return childObjects; }
    Object& root();
    bool IsChildOf(const Object& ancestor) const;
    /// Finds a descendant by a "/"-separated path of names, inactive ones included.
    Object* Find(std::string_view path) const;
    /// The first direct child with this name.
    Object* FindChild(std::string_view name) const;
    /// The names from the root down, joined with "/".
    std::string Path() const;

    // Transform ------------------------------------------------------------------------------

    const glm::vec3& localPosition() const { return position_; }
    const glm::quat& localRotation() const { return rotation_; }
    const glm::vec3& localScale() const { return scale_; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& r);
    void setLocalScale(const glm::vec3& s);
    void setLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    glm::vec3 eulerAngles() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);
    void setEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);

    const glm::mat4& localToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformVector(const glm::vec3& world) const;
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
    /// Counts every change of this object's world transform or an ancestor's, for caches.
    std::uint64_t transformVersion() const;

    // Components -----------------------------------------------------------------------------

    /// Adds a component. `init` runs before its hooks, as authored fields would be set.
    template <class T>
    T& AddComponent(const std::function<void(T&)>& init = {}) {
        auto owned = std::make_unique<T>();
        T& c = *owned;
        if (init) {
            c.owner = this;
            init(c);
        }
        Attach(std::move(owned));
        return c;
    }

    /// Adds a component made elsewhere (by content, by type name).
    Component& AddComponent(std::unique_ptr<Component> component) {
        Component& c = *component;
        Attach(std::move(component));
        return c;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : componentList)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying)
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out, bool append = false) const {
        if (!append)
            out.clear();
        for (auto& c : componentList)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying)
                out.push_back(t);
    }
    /// On this object or below, depth first; inactive objects only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !hierarchyActive)
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (auto* ch : childObjects)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false, bool append = false) const {
        if (!append)
            out.clear();
        if (!includeInactive && !hierarchyActive)
            return;
        GetComponents(out, true);
        for (auto* ch : childObjects)
            ch->GetComponentsInChildren(out, includeInactive, true);
    }
    /// On this object or above.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parentObject)
            if (auto* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    /// Components in the order they were added.
    std::vector<Component*> components() const;

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend struct detail::Cloner;

    explicit Object(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    /// Adds a component without running its hooks; its object is being built.
    void AttachQuiet(std::unique_ptr<Component> component);
    void MarkDirty() const;
    void UpdateWorld() const;
    void RefreshHierarchyActive(bool runHooks);

    std::string objectName;
    std::string objectTag = "Untagged";
    int objectLayer = 0;
    bool selfActive = true;
    bool hierarchyActive = true;
    bool destroying = false;
    bool destroyRequested = false;  // a deferred destruction waits for the end of the frame
    Scene* ownerScene;
    Object* parentObject = nullptr;
    std::vector<Object*> childObjects;
    std::vector<std::unique_ptr<Component>> componentList;

    glm::vec3 position_{0};
    glm::quat rotation_{1, 0, 0, 0};
    glm::vec3 scale_{1};
    mutable bool worldDirty = true;
    mutable glm::mat4 worldMatrix{1};
    mutable glm::quat worldRotation{1, 0, 0, 0};
    mutable glm::vec3 worldScale{1};
    mutable std::uint64_t version = 0;
};

}  // namespace engine
