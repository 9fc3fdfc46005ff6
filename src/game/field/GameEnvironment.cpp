/*
 * Sets up the play field's derived distances and force sources, steers the aiming wheel, and keeps
 * the combo count and the start of the chest timer. `Created` has to run first, because the joint
 * styles and contact distances are computed there from the authored values. A drag then starts
 * with `InitDragWheel`, which stores the wheel's screen depth, and each `DragWheelTo` uses that
 * depth to turn the finger's position into a wheel angle and a shooting point. Camera, wheel parts
 * and guide may each be absent, and the steps that need them are skipped.
 */
#include "game/field/GameEnvironment.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ContentError.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Gesture.h"
#include "foundation/reflection/InspectorAttributes.h"
#include "game/field/ForceEffector.h"
#include "game/field/WidgetShootGuide.h"
#include "ui/widgets/WtkUtil.h"

void GameEnvironment::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    // Several text names differ from their members, such as "unitPxlSize" for `pixelSize` and
    // "shootGuide" for `guide`, so renaming a member does not call for a new text name.
    fields("cameraRoot", cameraRoot)("safeRadius", safeRadius)("shootRadius", shootRadius)("widCanvas", widCanvas)(
        "unitSpans", unitSpans)("unitSpanScale", unitSpanScale)("unitPxlSize", pixelSize)(
        "bombEffectScale", bombEffectScale)("explodeEffectScale", explodeEffectScale)(
        "itemBombEffectScale", itemBombEffectScale)("itemMissileEffectScale", itemMissileEffectScale)(
        "widTouch", widTouch)("widWheel", widWheel)("sprWheel", sprWheel)("wheelColors", wheelColors)(
        "pivotShoot", shootPivot)("shootGuide", guide)("condLuckyShootCount", luckyShootCount)(
        "condLuckyProb", luckyProb)("chestDuration", chestDuration)("chestProb", chestProb)(
        "chestDurationNext", chestDurationNext)("comboMin", comboMin)("comboSfxRangeMin", comboSfxRangeMin)(
        "comboSfxRangeMax", comboSfxRangeMax)("comboDelay", comboDelay)("comboLevelUpTopMin", comboLevelUpTopMin)(
        "pivotScore", pivotScore)("pivotCombo", pivotCombo)("pivotComboConfetti", pivotComboConfetti)(
        "pivotConfetti", pivotConfetti)("useForceLimit", useForceLimit)("velocityMax", velocityMax)(
        "forceEffectors", forceEffectors)("effectorUpdateMode", effectorUpdateMode)(
        "effectorApplyMode", effectorApplyMode)("effectorForceScaleExponent", effectorForceScaleExponent)(
        "effectorForceUpScale", effectorForceUpScale)("effectorForceScaleOutside", effectorForceScaleOutside)(
        "effectorForceMin", effectorForceMin)("useAngularVelocityLimit", useAngularVelocityLimit)(
        "effectorAngularVelocityMin", effectorAngularVelocityMin)("hitForceDownScale", hitForceDownScale)(
        "hitVelocityDownScale", hitVelocityDownScale)("useHitForce", useHitForce)("hitForceMin", hitForceMin)(
        "hitVelocityMin", hitVelocityMin)("hitForceScale", hitForceScale)("hitVelocityScale", hitVelocityScale)(
        "shootForce", shootForce)("shootForceExponent", shootForceExponent)("connectDelay", connectDelaySeconds)(
        "shootDelayMax", shootDelayMaxValue)("shootDelayCancel", shootDelayCancelValue)("explosionBomb", explosionBomb)(
        "explosionDummy", explosionDummy)("shakeDelay", shakeDelay)("shakeBossHit", shakeBossHit)(
        "shakeBossDie", shakeBossDie)("shakeItemBomb", shakeItemBomb)("shakeItemMissile", shakeItemMissile);
    // These names must match the list names registered above.
    for (const char* list : {"unitSpans", "wheelColors", "forceEffectors", "explosionDummy"})
        Tavik::Inspector::Attach(fields, list, Tavik::ReorderableAttribute());
}

void GameEnvironment::Created() {
    toPixel = static_cast<float>(pixelSize);
    toUnit = 1.0f / static_cast<float>(pixelSize);
    pixelSizeHalf = static_cast<float>(pixelSize) * 0.5f;
    jointStepCount = static_cast<int>(unitSpans.size());
    spansOg.clear();
    // Spans are scaled and rounded to whole pixels once here; later changes to `unitSpans` or
    // `unitSpanScale` do not reach `spansOg`.
    for (int span : unitSpans)
        spansOg.push_back(static_cast<int>(std::nearbyint(static_cast<float>(span) * unitSpanScale)));
    spansEx = spansOg;
    spansEx.push_back(0);
    // Takes the first span as the widest, so the authored list has to run from wide to narrow.
    const int widest = spansOg.empty() ? 0 : spansOg.front();
    // One ball width plus the widest joint gap, in world units: with 102 pixels and a span of 38
    // this is 140 / 102, about 1.37. The effect reaches below are multiples of it, so a bomb at
    // 1.3 reaches about 1.78.
    distanceMax = toUnit * static_cast<float>(pixelSize + widest);
    bombDistance = distanceMax * bombEffectScale;
    explodeDistance = distanceMax * explodeEffectScale;
    itemBombDistance = distanceMax * itemBombEffectScale;
    itemMissileDistance = distanceMax * itemMissileEffectScale;

    camera();
    if (cameraRoot)
        cameraRootPos = cameraRoot->localPosition();

    // An authored list wins; the children are searched only when it is empty.
    if (forceEffectors.empty())
        for (ForceEffector* source : object().GetComponentsInChildren<ForceEffector>())
            forceEffectors.emplace_back(source);
    // A field without a source cannot be set up, so creation stops with an error before
    // `mainEffector` is chosen.
    if (forceEffectors.empty()) {
        engine::Log::Error("하나 이상의 `ForceEffector` 가 있어야");
        throw engine::ContentError(object().name() + ": the play field has no force source");
    }
    mainEffector = forceEffectors.empty() ? nullptr : forceEffectors.front();
    physicsStepEffector = effectorUpdateMode == EffectorUpdateMode::PhysicsStep;
}

// The result is cached together with the camera's object. Without a camera it returns null and the
// next call looks again.
engine::Camera* GameEnvironment::camera() const {
    if (!cam) {
        cam = engine::Camera::main();
        camBody = cam ? &cam->object() : nullptr;
    }
    return cam.TryGet();
}

// With spans 38, 32, 24, 16, 12, 6, 0, a gap of 20 gives style 3 and a gap of 0 gives 6.
// Overlapping pieces have a negative gap, reach no span and get 7.
int GameEnvironment::CalcJointType(float dist) const {
    for (std::size_t i = 0; i < spansOg.size(); ++i)
        if (dist >= static_cast<float>(spansOg[i]))
            return static_cast<int>(i);
    return jointStepCount;
}

void GameEnvironment::SetWheelPivot(engine::Object& pivot) {
    if (widTouch)
        widTouch->setPosition(Tavik::WtkUtil::Convert2DTo3D(pivot, *widTouch));
    if (widWheel)
        widWheel->setPosition(Tavik::WtkUtil::Convert2DTo3D(pivot, *widWheel));
}

void GameEnvironment::ResetWheel() {
    angleR = -RAD90;
    angleC = 0;
    angleT = 0;
    wheelEuler = glm::vec3(0);
    if (widWheel)
        widWheel->setEulerAngles(glm::vec3(0));
    // At -90 degrees and radius 10 this is (0, -10), the point `DragWheelTo` also gives for a
    // finger straight below the wheel.
    wheelPosition = {std::cos(-RAD90) * shootRadius, std::sin(-RAD90) * shootRadius, 0};
    if (shootPivot)
        shootPivot->setPosition(wheelPosition);
}

void GameEnvironment::InitDragWheel(const engine::Gesture& gesture) {
    (void)gesture;
    // `DragWheelTo` needs this depth to map a flat screen point back to the wheel's distance from
    // the camera.
    if (camera() && widWheel)
        touchSZ = cam->WorldToScreenPoint(widWheel->position()).z;
}

void GameEnvironment::DragWheel(const engine::Gesture& gesture) {
    DragWheelTo(gesture.position);
}

void GameEnvironment::DragWheelTo(const glm::vec2& screenPoint) {
    if (!camera() || !widWheel)
        return;
    touchPos = {screenPoint.x, screenPoint.y, touchSZ};
    // Points from the finger to the wheel, opposite to the aim; the angle offsets below make up
    // for that.
    touchDelta = widWheel->localPosition() - cam->ScreenToWorldPoint(touchPos);
    // Adding 720 - 90 keeps the value positive, so `fmod` yields 0 up to 360. A finger straight
    // above gives a delta angle of -90, then 540, then 180.
    const float a = std::fmod(std::atan2(touchDelta.y, touchDelta.x) * 57.29578f + 720 - 90, 360.0f);
    touchAngleValue = a;
    wheelEuler = {0, 0, a};
    widWheel->setEulerAngles(wheelEuler);
    // Replaces the degrees with the aiming angle in radians. For the finger above, 180 - 90 is 90
    // degrees, so the shooting point lands at (0, `shootRadius`).
    touchAngleValue = (a - 90) * RAD1;
    wheelPosition = {std::cos(touchAngleValue) * shootRadius, std::sin(touchAngleValue) * shootRadius, 0};
    if (shootPivot)
        shootPivot->setPosition(wheelPosition);
    // Redrawn last, once the shooting point has moved.
    if (guide)
        guide->DrawGuide();
}

engine::Color GameEnvironment::WheelColor(int shape) const {
    // Grades count from 1 and the list from 0, so grade 1 reads entry 0.
    if (shape < 1 || shape > static_cast<int>(wheelColors.size()))
        return engine::Color::White();
    return wheelColors[static_cast<std::size_t>(shape - 1)];
}

void GameEnvironment::ShowCurrUnit(UnitType type, int shape) {
    // Other unit types leave the colour of the last ball in place.
    if (type != UnitType::Ball)
        return;
    const engine::Color color = WheelColor(shape);
    if (sprWheel)
        sprWheel->color = color;
    if (guide)
        guide->SetColor(color);
}

void GameEnvironment::ResetCombo() {
    combo = 0;
    comboRemainTime = 0;
}

int GameEnvironment::IncrCombo() {
    ++combo;
    // With `comboMin` 3, the third merge sends level 1 and the fifth sends level 3.
    if (combo >= comboMin)
        comboEvent.Dispatch(combo - comboMin + 1);
    return combo;
}

int GameEnvironment::IncrCombo(VUnit& unit) {
    const int n = IncrCombo();
    // The pop-up shows one less than the count, so the second merge shows 1. The combo event, if
    // due, has already been raised by then.
    if (n > 1)
        SpawnComboEffect(n - 1, unit);
    return n;
}

int GameEnvironment::GetComboVFX() const {
    // With `comboMin` 3, counts 0 and 1 give 1, 2 gives 2, and 3 or more stay at 3.
    return combo < comboMin ? std::max(1, combo) : comboMin;
}

std::string GameEnvironment::GetComboSFX() const {
    // The count is held within the sound range and padded to two digits: with a range of 1 to 15,
    // 0 gives "SFX_merge01" and 20 gives "SFX_merge15".
    return engine::Format("SFX_merge{0:00}", std::min(std::max(combo, comboSfxRangeMin), comboSfxRangeMax));
}

void GameEnvironment::StartChestTime(bool forceRestart) {
    // Without `forceRestart` only a running timer is refilled; one standing at 0 stays stopped.
    if (forceRestart || chestRemain > 0)
        chestRemain = chestDuration;
}
