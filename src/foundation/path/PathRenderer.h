#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/LineRenderer.h"
#include "foundation/path/Path.h"

namespace Tavik::Waypoints {

/// Draws its object's path once, when created, with the object's line renderer at sorting order
/// 10. Later changes to the path are not drawn.
class PathRenderer : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<Path> path;
    std::vector<glm::vec3> points;

protected:
    void Created() override;
};

}  // namespace Tavik::Waypoints
