/*
 * Shakes the camera root with a tween and pushes the pieces with physics impulses, using the
 * numbers of one preset. The Shake that takes pieces picks the push from shakeStyle, whereas
 * ShakeRandom and ShakeOutside push in their own way whatever the style is. Calls leave the preset
 * unchanged, and both push loops skip the pieces that Pushable rejects.
 */
#include "game/field/ShakeEffect.h"

#include <glm/geometric.hpp>

#include "engine/animation/Tweens.h"
#include "engine/core/Object.h"
#include "foundation/math/MathUtil.h"
#include "game/field/VUnit.h"

void ShakeEffect::Describe(engine::Fields& fields) {
    fields("shakeStyle", shakeStyle)("shakeForceScale", shakeForceScale)("shakeRandomSize", shakeRandomSize)(
        "useShakeUpForce", useShakeUpForce)("shakeUpSizeMin", shakeUpSizeMin)("shakeUpSizeMax", shakeUpSizeMax)(
        "shakeCameraDuration", shakeCameraDuration)("shakeCameraStrength", shakeCameraStrength)(
        "shakeCameraVibrato", shakeCameraVibrato)("shakeCameraRandomness", shakeCameraRandomness)("shakeCameraFadeOut",
                                                                                                  shakeCameraFadeOut);
}

void ShakeEffect::Shake(engine::Object& cameraRoot, const glm::vec3& cameraRootPos) const {
    if (shakeStyle != ShakeStyle::Outside && shakeStyle != ShakeStyle::Random)
        return;
    // Put back first, so that a shake begun while an earlier one has moved the root still starts
    // from cameraRootPos.
    cameraRoot.setLocalPosition(cameraRootPos);
    engine::Ref<engine::Object> root = &cameraRoot;
    engine::Tweens::ShakePosition(cameraRoot, shakeCameraDuration, shakeCameraStrength, shakeCameraVibrato,
                                  shakeCameraRandomness, shakeCameraFadeOut, true)
        .OnComplete(engine::Callback<>(&cameraRoot, [root, cameraRootPos] {
            if (root)
                root->setLocalPosition(cameraRootPos);
        }));
}

void ShakeEffect::Shake(const std::vector<engine::Ref<VUnit>>& units, engine::Object& cameraRoot,
                        const glm::vec3& cameraRootPos) const {
    Shake(cameraRoot, cameraRootPos);
    if (shakeStyle == ShakeStyle::Random)
        ShakeRandom(units);
    else if (shakeStyle == ShakeStyle::Outside)
        ShakeOutside(units);
}

void ShakeEffect::ShakeRandom(const std::vector<engine::Ref<VUnit>>& units, engine::Object& cameraRoot,
                              const glm::vec3& cameraRootPos) const {
    Shake(cameraRoot, cameraRootPos);
    ShakeRandom(units);
}

void ShakeEffect::ShakeOutside(const std::vector<engine::Ref<VUnit>>& units, engine::Object& cameraRoot,
                               const glm::vec3& cameraRootPos) const {
    Shake(cameraRoot, cameraRootPos);
    ShakeOutside(units);
}

// Drawn anew for each piece, so the lifts differ when the up force is on.
float ShakeEffect::UpPart() const {
    return useShakeUpForce ? Tavik::MathUtil::RandomRangeFloat(shakeUpSizeMin, shakeUpSizeMax) : 0;
}

// Takes null too, so the push loops can pass TryGet's result unchecked.
bool ShakeEffect::Pushable(const VUnit* unit) {
    return unit && !unit->willRemove() && unit->state() != UnitState::Shooted;
}

void ShakeEffect::ShakeRandom(const std::vector<engine::Ref<VUnit>>& units) const {
    for (const auto& ref : units) {
        VUnit* unit = ref.TryGet();
        if (!Pushable(unit))
            continue;
        const float a = Tavik::MathUtil::RandomRangeFloat(-shakeRandomSize, shakeRandomSize);
        const float c = Tavik::MathUtil::RandomRangeFloat(-shakeRandomSize, shakeRandomSize);
        // Direction and strength both vary: with the defaults a and c lie between -1 and 1, so
        // their impulse components lie between -14 and 14 and the up part is 0.
        unit->AddForce(glm::vec3(a, UpPart(), c) * shakeForceScale, engine::ForceMode::Impulse, true);
    }
}

void ShakeEffect::ShakeOutside(const std::vector<engine::Ref<VUnit>>& units) const {
    for (const auto& ref : units) {
        VUnit* unit = ref.TryGet();
        if (!Pushable(unit))
            continue;
        const glm::vec3 p = unit->pos();
        const glm::vec3 push{p.x, UpPart(), p.y};
        // A zero vector has no direction, and normalising it would divide by zero.
        if (glm::length(push) == 0)
            continue;
        // After normalising, the impulse has length shakeForceScale, 14 by default, however far
        // out the piece lies.
        unit->AddForce(glm::normalize(push) * shakeForceScale, engine::ForceMode::Impulse, true);
    }
}
