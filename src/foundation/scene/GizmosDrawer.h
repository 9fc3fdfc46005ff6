#pragma once

#include "engine/core/Callback.h"
#include "foundation/collections/CircularBuffer.h"
#include "foundation/singleton/SingletonMB.h"

namespace Tavik {

/// Collects debug drawing actions for an editor's scene view. Nothing in the program runs them;
/// the queue keeps only the newest `capacity` actions, so it never grows without bound.
class GizmosDrawer : public SingletonMB<GizmosDrawer> {
public:
    static constexpr int capacity = 256;

    /// Queues `action` on the one drawer, which is made on first use and kept across scene loads.
    static void Enqueue(engine::Callback<> action);

    /// The waiting actions, oldest first.
    const CircularBuffer<engine::Callback<>>& queue() const { return q; }

private:
    CircularBuffer<engine::Callback<>> q{capacity};
};

}  // namespace Tavik
