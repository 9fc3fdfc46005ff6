/*
 * Keeps a shared list of enabled cameras and turns a camera's fields into the plain view that
 * rendering uses. Enabled and Disabled maintain the list, and the static lookups read it. The
 * pixel and aspect queries build a fresh view at each call, so they follow changes at once.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Screen.h"

namespace engine {

namespace {
// Holds borrowed pointers in the order of enabling, which main and the depth sort depend on.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("orthographic", orthographic)("orthographicSize", orthographicSize)("fieldOfView", fieldOfView)(
        "nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane)("depth", depth)("cullingMask", cullingMask)(
        "clearFlags", clearFlags)("backgroundColor", backgroundColor)("rect", viewportRect);
}

void Camera::Enabled() {
    EnabledCameras().push_back(this);
}

void Camera::Disabled() {
    auto& list = EnabledCameras();
    // Does nothing when the camera is not listed, so the destructor may repeat it after a normal
    // disable.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// A camera freed without being disabled (its whole engine going) must not stay listed.
Camera::~Camera() {
    Disabled();
}

gfx::View Camera::view() const {
    gfx::View v;
    // Position and rotation only: a camera's scale does not change what it sees.
    glm::mat4 m = glm::mat4_cast(object().rotation());
    // Replaces the translation column of a pure rotation matrix.
    m[3] = glm::vec4(object().position(), 1.0f);
    v.cameraToWorld = m;
    v.orthographic = orthographic;
    v.orthographicSize = orthographicSize;
    v.fieldOfView = fieldOfView;
    v.nearClip = nearClipPlane;
    v.farClip = farClipPlane;
    v.viewport = {viewportRect.x, viewportRect.y, viewportRect.z, viewportRect.w};
    v.depth = depth;
    // The default of -1 becomes a mask with all 32 bits set.
    v.cullingMask = static_cast<std::uint32_t>(cullingMask);
    v.clear = clearFlags == Clear::SolidColor ? gfx::ClearMode::Color : gfx::ClearMode::Nothing;
    v.background = backgroundColor;
    v.target = targetTexture;
    v.targetSize = targetTexture ? glm::ivec2(targetTexture->width(), targetTexture->height()) : Screen::size();
    return v;
}

Rect Camera::pixelRect() const {
    return view().pixelRect();
}
int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}
float Camera::aspect() const {
    return view().aspect();
}

void Camera::AddCommandList(gfx::CameraEvent event, std::shared_ptr<gfx::CommandList> list) {
    // A null list is dropped. The event serves directly as an index, so its value must be 0 or 1.
    if (list)
        commandLists[static_cast<std::size_t>(event)].push_back(std::move(list));
}

void Camera::RemoveCommandList(gfx::CameraEvent event, const std::shared_ptr<gfx::CommandList>& list) {
    std::erase(commandLists[static_cast<std::size_t>(event)], list);
}

// Searches in the order of enabling, not by depth.
Camera* Camera::main() {
    for (Camera* c : EnabledCameras())
        if (c->object().CompareTag("MainCamera"))
            return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> list;
    CollectCameras(list);
    return list;
}

void Camera::CollectCameras(std::vector<Camera*>& out) {
    out.assign(EnabledCameras().begin(), EnabledCameras().end());
    // An insertion sort: stable, and unlike std::stable_sort it needs no buffer each frame.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j)
            std::swap(out[j], out[j - 1]);
}

Camera* Camera::FindForLayer(int layer) {
    Camera* found = nullptr;
    // The range test comes before the shift, which would be undefined for a negative layer or one
    // of 32 and above. There is no early exit, so the last match in drawing order wins.
    for (Camera* c : allCameras())
        if (layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(c->cullingMask) >> layer) & 1u)
            found = c;
    return found;
}

}  // namespace engine
