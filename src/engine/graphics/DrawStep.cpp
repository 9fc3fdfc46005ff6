/*
 * Draws the collected cameras one after another through one shared batcher, and shows the result
 * in a separate, later call. Within a camera the order is fixed: begin, early command lists,
 * visible renderers, flush, late command lists.
 */
#include "engine/graphics/DrawStep.h"

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CommandList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/window/Window.h"

namespace engine {

DrawStep::DrawStep(Window& window, gfx::Graphics& graphics) : window(window), graphics(graphics) {
    cameras.reserve(16);
    // Components that start before the first frame is drawn already see the real screen.
    PixelRect screen = window.screenRect();
    Screen::SetSize(screen.width, screen.height);
}

void DrawStep::Draw() {
    // Cleared before the early return, so that Present shows nothing for a minimised frame.
    drew = false;
    if (window.minimized())
        return;
    PixelRect screen = window.screenRect();
    // Set again each frame, before any view is taken, so that a resized window counts at once.
    Screen::SetSize(screen.width, screen.height);
    graphics.BeginFrame(window.drawableSize(), screen);
    Camera::CollectCameras(cameras);
    gfx::Batcher& batcher = graphics.batcher();
    for (Camera* camera : cameras) {
        gfx::View view = camera->view();
        if (!graphics.BeginCamera(view))
            continue;
        for (const auto& list : camera->GetCommandLists(gfx::CameraEvent::BeforeDrawing))
            list->Execute(graphics, view);
        for (Renderer* renderer : Renderer::all())
            if (view.Sees(renderer->object().layer()))
                renderer->Submit(batcher, view);
        // Empties the batcher before the late lists, because Execute requires that it hold
        // nothing.
        graphics.DrawCamera(view);
        for (const auto& list : camera->GetCommandLists(gfx::CameraEvent::AfterDrawing))
            list->Execute(graphics, view);
    }
    drew = true;
}

void DrawStep::Present() {
    if (drew)
        window.Present();
}

}  // namespace engine
