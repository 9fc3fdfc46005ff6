#pragma once

namespace Tavik::Waypoints {

/// What a mover does at the ends of its path: stop, start over from the first waypoint, or turn
/// back.
enum class LoopType { Once = 0, Loop = 1, PingPong = 2 };

}  // namespace Tavik::Waypoints
