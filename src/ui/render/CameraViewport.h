#pragma once

#include "engine/core/Component.h"

namespace Tavik {

/// Gives the camera on its object the part of the screen that the first matching rule of the
/// "ViewportConfig" settings names, once, when it is created. Without a match the camera keeps its
/// rectangle.
class CameraViewport : public engine::Component {
public:
    /// Applies the rule for the screen's current size.
    void Apply();

protected:
    void Created() override { Apply(); }
};

}  // namespace Tavik
