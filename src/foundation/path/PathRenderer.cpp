/*
 * Passes the path's outline to the line renderer on the same object, and does nothing when either
 * component is missing.
 */
#include "foundation/path/PathRenderer.h"

#include "engine/core/Object.h"

namespace Tavik::Waypoints {

void PathRenderer::Created() {
    lineRenderer = object().GetComponent<engine::LineRenderer>();
    path = object().GetComponent<Path>();
    if (!lineRenderer || !path)
        return;
    lineRenderer->sortingOrder = 10;
    points = path->GetPoints();
    lineRenderer->SetPositions(points);
}

}  // namespace Tavik::Waypoints
