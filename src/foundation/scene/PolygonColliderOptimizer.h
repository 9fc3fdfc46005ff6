#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "foundation/collections/ListWrapper.h"

namespace Tavik {

/// The settings and the simplified outlines of its object's 2D collider, kept for tooling: one
/// outline of points per path, and the tolerance they were simplified with. The program only
/// carries the data.
class PolygonColliderOptimizer : public engine::Component {
public:
    engine::Ref<engine::Collider> coll;
    std::vector<Vector2List> paths;
    double tolerance = 0;

    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        fields("coll", coll)("paths", paths)("tolerance", tolerance);
    }
};

}  // namespace Tavik
