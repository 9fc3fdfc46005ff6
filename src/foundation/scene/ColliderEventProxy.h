#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace Tavik {

/// Passes the start and the end of its object's trigger contacts with 3D colliders on to two
/// lists of callbacks, in list order. The other collider is not passed on.
class ColliderEventProxy : public engine::Component {
public:
    engine::CallbackList<> onContactEnter;
    engine::CallbackList<> onContactExit;

protected:
    void TriggerBegan(engine::Collider& other) override;
    void TriggerEnded(engine::Collider& other) override;
};

}  // namespace Tavik
