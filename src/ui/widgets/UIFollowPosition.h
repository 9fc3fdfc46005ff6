#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Tavik {

/// Keeps its widget over a fixed point of the 3D world: every frame it moves its object to where
/// the 3D camera sees the point, as the UI camera shows it, snapped to whole units with z 0.
class UIFollowPosition : public engine::Component {
public:
    /// The world point followed, as the 3D camera sees it.
    glm::vec3 target{0, 0, 0};
    /// The 3D camera; the main camera when left empty.
    engine::Ref<engine::Camera> cam3D;
    /// The UI camera; the one that draws this object's layer when left empty.
    engine::Ref<engine::Camera> cam2D;

    void Describe(engine::Fields& fields) override;

    /// Follows `point` with the main camera and the UI camera of this object's layer.
    void Init(const glm::vec3& point);
    void Init(const glm::vec3& point, engine::Camera* camera3D, engine::Camera* camera2D);
    /// Keeps the point and changes only the cameras.
    void Init(engine::Camera* camera3D, engine::Camera* camera2D);

protected:
    void Started() override;
    void Frame() override;
};

}  // namespace Tavik
