/*
 * Picks a viewport rule from the screen size and sets the camera's rectangle from it, leaving an
 * object without a camera alone.
 */
#include "ui/render/CameraViewport.h"

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "ui/render/ViewportConfig.h"

namespace Tavik {

void CameraViewport::Apply() {
    auto* camera = object().GetComponent<engine::Camera>();
    if (camera == nullptr)
        return;
    // Lives in this scope so that a rule handed back through it is still valid for `RectFor`.
    ViewportRule turned;
    const ViewportRule* rule = ViewportConfig::instance().Match(static_cast<float>(engine::Screen::width()),
                                                                static_cast<float>(engine::Screen::height()), turned);
    if (rule != nullptr)
        camera->setRect(ViewportConfig::RectFor(*rule));
}

}  // namespace Tavik
