/*
 * Projects a world point through the 3D camera into viewport coordinates and back out through the
 * UI camera, once a frame. The cameras come from Init() or, where still empty, from Started().
 */
#include "ui/widgets/UIFollowPosition.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"

namespace Tavik {

void UIFollowPosition::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("target", target)("cam3D", cam3D)("cam2D", cam2D);
}

void UIFollowPosition::Init(const glm::vec3& point) {
    Init(point, engine::Camera::main(), engine::Camera::FindForLayer(object().layer()));
}

void UIFollowPosition::Init(const glm::vec3& point, engine::Camera* camera3D, engine::Camera* camera2D) {
    target = point;
    Init(camera3D, camera2D);
}

void UIFollowPosition::Init(engine::Camera* camera3D, engine::Camera* camera2D) {
    cam3D = camera3D;
    cam2D = camera2D;
}

void UIFollowPosition::Started() {
    // Fills only what is empty, so cameras given to Init() before the start are kept.
    if (!cam3D)
        cam3D = engine::Camera::main();
    if (!cam2D)
        cam2D = engine::Camera::FindForLayer(object().layer());
}

void UIFollowPosition::Frame() {
    // If either camera is missing or destroyed, the object stays where it last was.
    if (!cam3D || !cam2D)
        return;
    engine::Object& self = object();
    self.setPosition(cam2D->ViewportToWorldPoint(cam3D->WorldToViewportPoint(target)));
    const glm::vec3 local = self.localPosition();
    // Rounding is downwards for both signs: 10.7 becomes 10 and -0.5 becomes -1. Setting z to 0
    // drops the depth that the projection brought along.
    self.setLocalPosition({std::floor(local.x), std::floor(local.y), 0});
}

}  // namespace Tavik
