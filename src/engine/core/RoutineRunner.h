#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Tracked.h"

namespace engine {

class Component;
class Tracked;

namespace detail {
struct RoutineState {
    Routine routine;
    Wait wait;
    std::shared_ptr<Tracked::Life> ownerLife;
    Component* owner = nullptr;
    double resumeAt = 0;
    std::int64_t readyFrame = 0;
    bool finished = false;
    bool resuming = false;
};
}  // namespace detail

/// Resumes routines at their places in the frame: most waits in the routine step, end-of-frame
/// waits after drawing. Owned by the engine.
class RoutineRunner {
public:
    /// Runs the first step now. `owner` may be null for routines that belong to no component.
    RoutineHandle Start(Routine routine, Component* owner);
    void StopAll(const Component& owner);
    /// The routine step of a frame.
    void Tick();
    /// The end-of-frame step.
    void TickEndOfFrame();

private:
    void Advance(const std::shared_ptr<detail::RoutineState>& state);
    bool Ready(detail::RoutineState& state);
    void Finish(detail::RoutineState& state);
    void Compact();

    std::vector<std::shared_ptr<detail::RoutineState>> running;
    std::vector<std::shared_ptr<detail::RoutineState>> endOfFrame;
    std::vector<std::shared_ptr<detail::RoutineState>> scratch;
    int depth = 0;
    bool inEndOfFrame = false;
};

}  // namespace engine
