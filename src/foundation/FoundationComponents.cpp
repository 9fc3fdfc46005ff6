/*
 * Fills a component type table supplied by the caller, pairing foundation classes with the text
 * names they are listed under. The table is only borrowed by reference, and no state is kept here.
 */
#include "foundation/FoundationComponents.h"

#include "engine/core/ComponentTypes.h"
#include "foundation/path/DelayWaypoint.h"
#include "foundation/path/Path.h"
#include "foundation/path/PathRenderer.h"
#include "foundation/path/RandomWaypoint.h"
#include "foundation/path/RandomWaypointRenderer.h"
#include "foundation/path/Rigidbody2DMover.h"
#include "foundation/path/WaypointsMover.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/random/TestPRNG.h"
#include "foundation/scene/ColliderEventProxy.h"
#include "foundation/scene/GizmosDrawer.h"
#include "foundation/scene/PolygonColliderOptimizer.h"
#include "foundation/task/TaskManager.h"

namespace Tavik {

// Nothing here registers itself during static initialisation: the entries appear when this
// function is called, so a new foundation component needs its own line below.
void RegisterFoundationComponents(engine::ComponentTypes& types) {
    types.Add<ObjectPool>("ObjectPool");
    types.Add<TaskManager>("TaskManager");
    types.Add<TestPRNG>("TestPRNG");
    types.Add<GizmosDrawer>("GizmosDrawer");
    types.Add<ColliderEventProxy>("ColliderEventProxy");
    types.Add<PolygonColliderOptimizer>("PolygonColliderOptimizer");
    // The text drops the Waypoints namespace: `Waypoints::Path` is listed as plain "Path", so a
    // `Path` from another namespace would ask for the same text.
    types.Add<Waypoints::Path>("Path");
    types.Add<Waypoints::DelayWaypoint>("DelayWaypoint");
    types.Add<Waypoints::RandomWaypoint>("RandomWaypoint");
    types.Add<Waypoints::WaypointsMover>("WaypointsMover");
    types.Add<Waypoints::Rigidbody2DMover>("Rigidbody2DMover");
    types.Add<Waypoints::PathRenderer>("PathRenderer");
    types.Add<Waypoints::RandomWaypointRenderer>("RandomWaypointRenderer");
}

}  // namespace Tavik
