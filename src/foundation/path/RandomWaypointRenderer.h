#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/LineRenderer.h"
#include "foundation/path/RandomWaypoint.h"

namespace Tavik::Waypoints {

/// Draws the ellipse of its object's random waypoint once, when created, with the object's line
/// renderer at sorting order 10.
class RandomWaypointRenderer : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<RandomWaypoint> randomWaypoint;

protected:
    void Created() override;
};

}  // namespace Tavik::Waypoints
