#pragma once

#include "engine/core/Callback.h"

namespace Tavik {

/// What the sound and vibration triggers need of a label that counts up to a number: how far the
/// count has come (1 at its last step) and the callbacks it runs at every step.
class ICounterProgress {
public:
    virtual ~ICounterProgress() = default;
    virtual float progress() const = 0;
    virtual engine::CallbackList<>& onChange() = 0;
};

}  // namespace Tavik
