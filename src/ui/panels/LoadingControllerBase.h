#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace Tavik {

enum class LoadingState { Opening = 0, Opened = 1, Closing = 2, Closed = 3 };

/// Base of a scene's loading screen, which the navigation controller raises over a scene change.
///
/// The contract of `Init`: after `Init(Opening)` a screen reaches `Opened` and then calls the
/// callback once; after `Init(Closing)` it reaches `Closed` and calls it once; after `Init(Opened)`
/// or `Init(Closed)` it is in that state and calls it once. A new `Init` replaces a pending
/// callback. The base is in the state at once and calls back at once.
class LoadingControllerBase : public engine::Component {
public:
    LoadingState state() const { return currentState; }

    virtual void Init(LoadingState state = LoadingState::Opening, engine::Callback<> callback = {}) {
        currentState = state;
        callback();
    }

protected:
    void setState(LoadingState state) { currentState = state; }

private:
    LoadingState currentState = LoadingState::Opening;
};

}  // namespace Tavik
