/*
 * Keeps a tree of scene objects consistent: their parents, whether they are effectively active,
 * and where they sit in the world. Setters store local transform values and call MarkDirty, which
 * flags the subtree; world getters go through UpdateWorld, which rebuilds the cached matrix,
 * rotation and scale when they are next read. A change of active flag or parent runs
 * RefreshHierarchyActive, which carries the result down the tree and drives component hooks. Those
 * hooks are held back for templates and for objects being destroyed.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Shared by all objects, so a later change gets a larger number than any earlier one, whichever
// object it hit; transformVersion needs this to compare versions along a chain of parents.
std::uint64_t transformCounter = 0;

// A zero scale gives 0 instead of infinity, which keeps inverse transforms finite: scale (2, 0, 4)
// inverts to (0.5, 0, 0.25).
float SafeInverse(float v) {
    return v == 0.0f ? 0.0f : 1.0f / v;
}
glm::vec3 SafeInverse(const glm::vec3& v) {
    return {SafeInverse(v.x), SafeInverse(v.y), SafeInverse(v.z)};
}

/// Euler angles in degrees (x applied first, then y, then z), read off the rotation matrix in
/// double precision with atan2 alone: the usual arcsine reads a quarter turn about y as 89.98.
glm::vec3 Degrees(const glm::quat& q) {
    const glm::dmat3 m = glm::mat3_cast(glm::dquat(q.w, q.x, q.y, q.z));
    // m[column][row]; the matrix is Rz * Ry * Rx.
    const double cosY = std::sqrt(m[0][0] * m[0][0] + m[0][1] * m[0][1]);
    // cosY is never negative, so y stays within -90 to 90 degrees: a turn of 100 about y reads
    // back as 80 with half turns about x and z.
    const double y = std::atan2(-m[0][2], cosY);
    double x = 0, z = 0;
    if (cosY > 1e-9) {
        x = std::atan2(m[1][2], m[2][2]);
        z = std::atan2(m[0][1], m[0][0]);
    } else {  // a quarter turn about y: x and z turn about one axis, so x takes all of it
        // The elements used above all shrink to nearly 0 here and would give noise. With z held at
        // 0, these two are the sine and cosine of x.
        x = std::atan2(-m[2][1], m[1][1]);
    }
    return glm::vec3(glm::degrees(glm::dvec3(x, y, z)));
}
}  // namespace

Object::Object(Scene& scene, std::string name) : objectName(std::move(name)), ownerScene(&scene) {}

Object::~Object() = default;

bool Object::IsTemplate() const {
    return Engine::Exists() && ownerScene == &Engine::Get().templateScene();
}

void Object::setLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("a layer is 0 to 31");
    objectLayer = layer;
}

void Object::SetLayerRecursively(int layer) {
    // The range check runs on the top object first, so a bad layer throws before anything in the
    // subtree has changed.
    setLayer(layer);
    for (auto* c : childObjects)
        c->SetLayerRecursively(layer);
}

void Object::setActive(bool active) {
    if (selfActive == active)
        return;
    selfActive = active;
    RefreshHierarchyActive(true);
}

void Object::RefreshHierarchyActive(bool runHooks) {
    const bool now = selfActive && (!parentObject || parentObject->hierarchyActive);
    // Children depend on this object only through hierarchyActive, so an unchanged value ends the
    // walk. An object switched on under an inactive parent stops here and runs no hooks.
    if (now == hierarchyActive) {
        return;
    }
    hierarchyActive = now;
    const bool hooks = runHooks && !IsTemplate() && !destroying;
    if (hooks) {
        // Components of this object first, then the children, as the hierarchy is walked.
        for (std::size_t i = 0; i < componentList.size(); ++i) {
            // A hook that adds a component can make the list reallocate. The loop indexes the list
            // afresh each time, and this reference is to the component itself, which does not
            // move.
            Component& c = *componentList[i];
            if (c.destroying)
                continue;
            c.setEnabled(c.isEnabled);  // runs Created, Enabled or Disabled where due
            if (!now)
                Engine::Get().routines().StopAll(c);
        }
    }
    for (std::size_t i = 0; i < childObjects.size(); ++i)
        childObjects[i]->RefreshHierarchyActive(runHooks);
}

Object& Object::root() {
    Object* o = this;
    while (o->parentObject)
        o = o->parentObject;
    return *o;
}

// The walk starts at the object itself, so it counts as its own child; setParent relies on that to
// refuse an object as its own parent.
bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = this; o; o = o->parentObject)
        if (o == &ancestor)
            return true;
    return false;
}

void Object::setParent(Object* parent, bool worldPositionStays) {
    if (parent == parentObject && parent)
        return;
    if (parent && parent->IsChildOf(*this))
        throw std::invalid_argument("an object cannot be put under itself or its own descendant");
    glm::vec3 worldPos{}, worldScale{};
    glm::quat worldRot{};
    // World values are derived through the parent, so they must be read before the old link is
    // cut.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    if (parentObject) {
        auto& list = parentObject->childObjects;
        list.erase(std::find(list.begin(), list.end(), this));
    } else {
        ownerScene->RemoveRoot(*this);
    }
    Scene* oldScene = ownerScene;
    parentObject = parent;
    if (parent) {
        if (parent->ownerScene != oldScene)
            oldScene->Transfer(*this, *parent->ownerScene);
        parent->childObjects.push_back(this);
    } else {
        ownerScene->AddRoot(*this);
    }
    if (worldPositionStays) {
        // Solves for the local values that reproduce the old world values under the new parent.
        // With a parent scale of 2, a world scale of 6 becomes a local 3; where the parent scale
        // is 0, the local scale becomes 0.
        if (parent) {
            position_ = parent->InverseTransformPoint(worldPos);
            rotation_ = glm::inverse(parent->rotation()) * worldRot;
            scale_ = worldScale * SafeInverse(parent->lossyScale());
        } else {
            position_ = worldPos;
            rotation_ = worldRot;
            scale_ = worldScale;
        }
    }
    // Needed even when the local values are untouched, because the world values now derive from
    // another parent.
    MarkDirty();
    RefreshHierarchyActive(true);
}

Object* Object::FindChild(std::string_view name) const {
    for (auto* c : childObjects)
        if (c->objectName == name)
            return c;
    return nullptr;
}

// Empty parts are skipped, so "a//b/" finds the same object as "a/b", and an empty path gives this
// object. Among siblings of one name only the first is searched.
Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) {
            at = at->FindChild(part);
            if (!at)
                return nullptr;
        }
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(at);
}

std::string Object::Path() const {
    if (!parentObject)
        return objectName;
    return parentObject->Path() + "/" + objectName;
}

void Object::setLocalPosition(const glm::vec3& p) {
    position_ = p;
    MarkDirty();
}
void Object::setLocalRotation(const glm::quat& r) {
    rotation_ = r;
    MarkDirty();
}
void Object::setLocalScale(const glm::vec3& s) {
    scale_ = s;
    MarkDirty();
}
void Object::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(glm::quat(glm::radians(degrees)));
}
glm::vec3 Object::localEulerAngles() const {
    return Degrees(rotation_);
}

// UpdateWorld cleans a parent before its child, so below a dirty object everything is dirty
// already and the walk can stop. The version rises even then, since caches compare versions and
// not the flag.
void Object::MarkDirty() const {
    version = ++transformCounter;
    if (worldDirty)
        return;
    worldDirty = true;
    for (auto* c : childObjects) {
        c->worldDirty = false;  // force the walk below it
        c->MarkDirty();
    }
}

void Object::UpdateWorld() const {
    if (!worldDirty)
        return;
    const glm::mat4 local =
        glm::translate(glm::mat4(1), position_) * glm::toMat4(rotation_) * glm::scale(glm::mat4(1), scale_);
    if (parentObject) {
        // The parent's cache must be current before it is multiplied in; the recursion ends at the
        // first clean ancestor or at the root.
        parentObject->UpdateWorld();
        worldMatrix = parentObject->worldMatrix * local;
        worldRotation = parentObject->worldRotation * rotation_;
        worldScale = parentObject->worldScale * scale_;
    } else {
        worldMatrix = local;
        worldRotation = rotation_;
        worldScale = scale_;
    }
    worldDirty = false;
}

// MarkDirty may stop before reaching this object, so the ancestors' versions count too. Moving
// from a parent at version 9 to one at 3 still raises the result, because setParent gives this
// object a fresh, larger number.
std::uint64_t Object::transformVersion() const {
    std::uint64_t v = version;
    for (const Object* o = parentObject; o; o = o->parentObject)
        v = std::max(v, o->version);
    return v;
}

const glm::mat4& Object::localToWorld() const {
    UpdateWorld();
    return worldMatrix;
}

glm::vec3 Object::position() const {
    return glm::vec3(localToWorld()[3]);
}
glm::quat Object::rotation() const {
    UpdateWorld();
    return worldRotation;
}
glm::vec3 Object::lossyScale() const {
    UpdateWorld();
    return worldScale;
}
glm::vec3 Object::eulerAngles() const {
    return Degrees(rotation());
}

void Object::setPosition(const glm::vec3& world) {
    setLocalPosition(parentObject ? parentObject->InverseTransformPoint(world) : world);
}
void Object::setRotation(const glm::quat& world) {
    setLocalRotation(parentObject ? glm::inverse(parentObject->rotation()) * world : world);
}
void Object::setEulerAngles(const glm::vec3& degrees) {
    setRotation(glm::quat(glm::radians(degrees)));
}
// The order does not matter: each value is solved against the parent alone, not against this
// object's other values.
void Object::SetPositionAndRotation(const glm::vec3& world, const glm::quat& rot) {
    setPosition(world);
    setRotation(rot);
}

glm::vec3 Object::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}
// Undoes the transforms from the root down, each in reverse order: position, rotation, scale. With
// position 3, scale 2 and no rotation, world 7 gives (7 - 3) / 2 = 2.
glm::vec3 Object::InverseTransformPoint(const glm::vec3& world) const {
    glm::vec3 p = parentObject ? parentObject->InverseTransformPoint(world) : world;
    return (glm::inverse(rotation_) * (p - position_)) * SafeInverse(scale_);
}
glm::vec3 Object::TransformDirection(const glm::vec3& local) const {
    return rotation() * local;
}
// Like InverseTransformPoint but without the positions, since a vector has no place. Scale is
// undone here, whereas TransformDirection applies rotation only.
glm::vec3 Object::InverseTransformVector(const glm::vec3& world) const {
    glm::vec3 v = parentObject ? parentObject->InverseTransformVector(world) : world;
    return (glm::inverse(rotation_) * v) * SafeInverse(scale_);
}

void Object::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    // A target at the object's own position gives no direction to normalize, so the rotation is
    // left alone.
    if (glm::length(dir) < 1e-6f)
        return;
    // The left-handed form turns +z towards the target, which matches forward().
    setRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

std::vector<Component*> Object::components() const {
    std::vector<Component*> out;
    for (auto& c : componentList)
        if (!c->destroying)
            out.push_back(c.get());
    return out;
}

void Object::Attach(std::unique_ptr<Component> owned) {
    Component& c = *owned;
    c.owner = this;
    // The component is listed and has its owner before setEnabled, so its hooks can already find
    // it through the object.
    componentList.push_back(std::move(owned));
    if (!IsTemplate() && !destroying)
        c.setEnabled(c.isEnabled);
}

void Object::AttachQuiet(std::unique_ptr<Component> owned) {
    owned->owner = this;
    componentList.push_back(std::move(owned));
}

}  // namespace engine
