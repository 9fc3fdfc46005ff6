/*
 * Fits a design area into the screen and keeps an orthographic camera sized to match. The camera
 * is found or made when the root is created, and its size is worked out again each late frame, so
 * a screen that changes shape is followed. Enabled roots also stand in one shared list, which they
 * join and leave as they are switched on and off.
 */
#include "engine/widgets/Root.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/widgets/WidgetEvents.h"

namespace engine::widgets {

namespace {

std::vector<Root*>& Live() {
    static std::vector<Root*> roots;
    return roots;
}

// Far enough in front of the widgets that panels may sit at any depth the navigation gives them.
constexpr float kCameraDistance = 2000;

}  // namespace

// Erasing a root that Disabled has already removed does nothing.
Root::~Root() {
    auto& list = Live();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Root::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("designSize", designSize)("cameraDepth", cameraDepth);
}

glm::vec2 Root::activeSize() const {
    glm::vec2 screen(Screen::size());
    if (screen.x <= 0 || screen.y <= 0 || designSize.x <= 0 || designSize.y <= 0)
        return designSize;
    // The smaller ratio keeps the whole design area visible: 1080 x 2400 against 540 x 960 gives
    // min(2, 2.5) = 2, so 540 x 1200 units.
    float scale = std::min(screen.x / designSize.x, screen.y / designSize.y);
    return screen / scale;
}

float Root::pixelScale() const {
    glm::vec2 screen(Screen::size());
    glm::vec2 active = activeSize();
    return active.y > 0 ? screen.y / active.y : 1.0f;
}

glm::vec4 Root::screenRect() const {
    glm::vec2 half = activeSize() * 0.5f;
    return {-half.x, -half.y, half.x, half.y};
}

// A camera found among the children keeps its own settings except the size; the layer mask, depth
// and clip planes below are given only to one made here.
Camera& Root::camera() {
    if (!uiCamera) {
        if (Camera* found = object().GetComponentInChildren<Camera>(true)) {
            uiCamera = found;
        } else {
            Object& holder = object().scene().CreateObject("Camera", &object());
            holder.setLayer(object().layer());
            uiCamera = &holder.AddComponent<Camera>([this](Camera& c) {
                c.orthographic = true;
                c.cullingMask = 1 << object().layer();
                c.clearFlags = Camera::Clear::Nothing;
                c.depth = cameraDepth;
                c.nearClipPlane = 1;
                // Twice the camera's distance, so the root's plane lies midway through the visible
                // depth.
                c.farClipPlane = kCameraDistance * 2;
            });
            holder.setLocalPosition({0, 0, -kCameraDistance});
        }
        Refresh();
    }
    return *uiCamera;
}

void Root::Refresh() {
    // The orthographic size is half the visible height: 600 for 1200 units.
    if (Camera* c = uiCamera.TryGet())
        c->orthographicSize = activeSize().y * 0.5f;
}

Root* Root::For(const Object& object) {
    return object.GetComponentInParent<Root>();
}

const std::vector<Root*>& Root::all() {
    return Live();
}

// A template gets no camera of its own.
void Root::Created() {
    if (!object().IsTemplate())
        camera();
}

void Root::Enabled() {
    Live().push_back(this);
    WidgetEvents::Shared().AttachToInput();
}

void Root::Disabled() {
    auto& list = Live();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Root::LateFrame() {
    Refresh();
    WidgetEvents::Shared().AttachToInput();  // an input made after the root is found here
}

}  // namespace engine::widgets
