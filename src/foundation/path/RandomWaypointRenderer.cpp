/*
 * Passes the random waypoint's outline to the line renderer on the same object, and does nothing
 * when either component is missing.
 */
#include "foundation/path/RandomWaypointRenderer.h"

#include "engine/core/Object.h"

namespace Tavik::Waypoints {

void RandomWaypointRenderer::Created() {
    lineRenderer = object().GetComponent<engine::LineRenderer>();
    randomWaypoint = object().GetComponent<RandomWaypoint>();
    if (!lineRenderer || !randomWaypoint)
        return;
    lineRenderer->sortingOrder = 10;
    lineRenderer->SetPositions(randomWaypoint->GetEllipsePoints());
}

}  // namespace Tavik::Waypoints
