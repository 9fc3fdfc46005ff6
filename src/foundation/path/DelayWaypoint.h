#pragma once

#include "engine/core/Component.h"

namespace Tavik::Waypoints {

/// Makes a mover that arrives at this waypoint stand still for `duration` seconds of game time.
class DelayWaypoint : public engine::Component {
public:
    float duration = 0;

    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        fields("duration", duration);
    }
};

}  // namespace Tavik::Waypoints
