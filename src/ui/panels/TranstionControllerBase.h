#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "foundation/task/Task.h"

namespace Tavik {

/// Base of a scene's transition cover, which hides the screen while the scene changes. `Exit`
/// covers the screen, `Enter` uncovers it; each calls back once when done. A new `Enter` or `Exit`
/// replaces the pending callback, so only the latest request is carried out. The base takes
/// `enterDuration` or `exitDuration` seconds of game time and shows nothing itself.
class TranstionControllerBase : public engine::Component {
public:
    float enterDuration = 1.0f;
    float exitDuration = 0.3f;

    void Describe(engine::Fields& fields) override;

    /// Sets the cover's own active flag, only where it differs.
    virtual void ToggleVisible(bool visible);
    /// Uncovers the screen, then calls `onFinished`.
    virtual void Enter(engine::Callback<> onFinished = {});
    /// Covers the screen, then calls `onFinished`.
    virtual void Exit(engine::Callback<> onFinished = {});

protected:
    /// Takes the pending callback, clears it and calls it.
    void OnFinished();
    /// Stores the callback that the next `OnFinished` calls.
    void SetPending(engine::Callback<> callback) { onFinished = std::move(callback); }

private:
    void Wait(float seconds, engine::Callback<> callback);

    engine::Callback<> onFinished;
    Task delayCall;
};

}  // namespace Tavik
