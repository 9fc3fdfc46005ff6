#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace engine::widgets {

/// The top of a user interface: it fits the design area (540 x 960, portrait) into the screen and
/// keeps a camera that draws its layer over the world. Everything under it is measured in design
/// units: on a screen of the design's shape one unit is one design pixel; a taller screen shows
/// the full design width and more height, a wider one the full height and more width.
///
/// The root's object sits at the centre of the screen area. Its camera is the first camera found
/// among its children, or a child "Camera" it makes on its own layer; the root sets that camera's
/// size every frame.
class Root : public Component {
public:
    glm::vec2 designSize{540, 960};
    /// Depth of the camera the root makes; the world's cameras draw first at lower depths.
    float cameraDepth = 10;

    ~Root() override;
    void Describe(Fields& fields) override;

    /// The size of the screen area in units.
    glm::vec2 activeSize() const;
    /// Screen pixels per unit.
    float pixelScale() const;
    /// The screen area in the root's space: x0, y0, x1, y1, centred on the root.
    glm::vec4 screenRect() const;

    /// The camera that draws the root's layer.
    Camera& camera();
    Camera* cameraIfAny() const { return uiCamera.TryGet(); }
    /// Applies the screen's size to the camera now; the root does it each frame by itself.
    void Refresh();

    /// The root above or on `object`, or null.
    static Root* For(const Object& object);
    /// The enabled roots, in the order they were enabled.
    static const std::vector<Root*>& all();

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void LateFrame() override;

private:
    Ref<Camera> uiCamera;
};

}  // namespace engine::widgets
