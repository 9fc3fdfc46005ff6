/*
 * Filters trigger contacts by the other collider's type and invokes the matching callback list
 * without arguments.
 */
#include "foundation/scene/ColliderEventProxy.h"

#include "engine/physics/Collider.h"

namespace Tavik {

namespace {
// Every collider that is not a CircleCollider2D counts as 3D.
bool Is3D(const engine::Collider& c) {
    return dynamic_cast<const engine::CircleCollider2D*>(&c) == nullptr;
}
}  // namespace

void ColliderEventProxy::TriggerBegan(engine::Collider& other) {
    if (Is3D(other))
        onContactEnter.Invoke();
}

void ColliderEventProxy::TriggerEnded(engine::Collider& other) {
    if (Is3D(other))
        onContactExit.Invoke();
}

}  // namespace Tavik
