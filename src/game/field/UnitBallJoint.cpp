/*
 * Places a pooled bar between two points and shows one model at a time, picked by style.
 * UpdateLinks stores the endpoints that Spans later compares and the style by which Release picks
 * the one renderer to flash. Created captures the renderers' look beforehand, and both paths of
 * Release end in Release_, which restores it before recycling.
 */
#include "game/field/UnitBallJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"
#include "foundation/pool/ObjectPool.h"

void UnitBallJoint::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("models", models)("meshRenderers", meshRenderers)("scaleH", scaleH)("tweenFlashColor", tweenFlashColor)(
        "tweenFlashDuration", tweenFlashDuration)("tweenFlashOvershoot", tweenFlashOvershoot)("tweenFlashPeriod",
                                                                                              tweenFlashPeriod);
}

void UnitBallJoint::Created() {
    flash.Capture(meshRenderers);
}

glm::vec3 UnitBallJoint::pos() const {
    return object().position();
}

void UnitBallJoint::UpdateLinks(int shapeValue, int jointType, const glm::vec3& p1, const glm::vec3& p2, float w) {
    grade = shapeValue;
    // With 3 models, a request for style 5 becomes 3 and shows models[2]. Models are toggled only
    // when the style changes.
    jointType = std::min(jointType, static_cast<int>(models.size()));
    if (jointType != style) {
        if (style >= 1 && models[static_cast<std::size_t>(style - 1)])
            models[static_cast<std::size_t>(style - 1)]->setActive(false);
        style = jointType;
        if (style >= 1 && models[static_cast<std::size_t>(style - 1)])
            models[static_cast<std::size_t>(style - 1)]->setActive(true);
    }
    end1 = p1;
    end2 = p2;
    object().setPosition((p1 + p2) * 0.5f);
    // The angle runs from p2 to p1: (1, 1) and (0, 0) give 45 degrees. The bar lies along its
    // local x axis, so the length goes into the x scale.
    angle.z = std::atan2(p1.y - p2.y, p1.x - p2.x) * 57.29578f;
    object().setEulerAngles(angle);
    scale = {w, 1, scale.z};
    object().setLocalScale(scale);
}

bool UnitBallJoint::Spans(const glm::vec3& p1, const glm::vec3& p2) const {
    // Order matters: the same two points swapped match only if they nearly coincide.
    constexpr float near = 1e-4f;
    return glm::all(glm::lessThan(glm::abs(p1 - end1), glm::vec3(near))) &&
           glm::all(glm::lessThan(glm::abs(p2 - end2), glm::vec3(near)));
}

void UnitBallJoint::Release(bool forceKill) {
    if (forceKill || meshRenderers.empty() || style < 1 || style > static_cast<int>(meshRenderers.size())) {
        Release_();
        return;
    }
    const FlashLook::Renderers shown{meshRenderers[static_cast<std::size_t>(style - 1)]};
    flash.Play(shown, {tweenFlashColor, tweenFlashDuration, tweenFlashOvershoot, tweenFlashPeriod}, {}, *this,
               engine::Callback<>(this, [this] { Release_(); }));
}

void UnitBallJoint::Release_() {
    flash.Restore(meshRenderers);
    Tavik::ObjectPool::Recycle(object());
}

void UnitBallJoint::Destroyed() {
    flash.Kill();
}
