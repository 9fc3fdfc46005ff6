#pragma once

#include <vector>

namespace engine {

class Camera;
class Window;
namespace gfx {
class Graphics;
}

/// The drawing of a frame, which the frame loop runs once a frame at its drawing stage: every
/// enabled camera in order of depth draws the active renderers of the layers it sees. Nothing is
/// drawn while the window is minimised. The loop presents the window after the frame's
/// end-of-frame waits, so that a screen capture taken there sees the finished frame.
class DrawStep {
public:
    DrawStep(Window& window, gfx::Graphics& graphics);

    /// Draws the frame. Allocates nothing once the frames have settled.
    void Draw();
    /// Shows the frame drawn (unless minimised).
    void Present();

private:
    Window& window;
    gfx::Graphics& graphics;
    std::vector<Camera*> cameras;
    bool drew = false;
};

}  // namespace engine
