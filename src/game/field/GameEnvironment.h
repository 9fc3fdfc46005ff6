#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/task/Task.h"
#include "game/data/UnitTypes.h"
#include "game/field/ExplosionEffect.h"
#include "game/field/FieldTypes.h"
#include "game/field/ShakeEffect.h"

namespace engine {
class Tween;
class Camera;
class Object;
class SpriteRenderer;
struct Gesture;
}  // namespace engine

class ForceEffector;
class VUnit;
class VVfxParticle;
class VVfxProjectile;
class WidgetShootGuide;

/// The play field of the game scene: the geometry and physics tuning of the circular field. It
/// turns the tuning values into the distances the rules use (when two pieces touch, how far a
/// bomb reaches), pushes the pieces toward or away from the centre through its force sources,
/// caps their speed, turns the aiming wheel under the finger and moves the shooting point along
/// the aiming circle, gives the shot its impulse, counts the combo of successive merges, spawns
/// the pop-ups and the particle and flying effects of the board, and shakes the camera.
///
/// The field's centre is the world origin and pieces move in the XY plane. A ball is one world
/// unit across, which is `unitPxlSize` pixels of its artwork.
///
/// The force and contact computations keep their intermediate values in the component, so none of
/// them may run inside another.
class GameEnvironment : public engine::Component {
public:
    static constexpr float RAD360 = 6.2831855f;
    static constexpr float RAD90 = 1.5707964f;
    static constexpr float RAD1 = 0.017453292f;

    /// Parent of the camera; the object camera shakes move.
    engine::Ref<engine::Object> cameraRoot;
    float safeRadius = 5.25f;
    /// Radius of the aiming circle on which the shooting point moves.
    float shootRadius = 10;
    /// Parent of every piece and board effect.
    engine::Ref<engine::Object> widCanvas;
    /// Joint bar styles: the rim-to-rim gap in pixels at which each style starts, widest first.
    std::vector<int> unitSpans{38, 32, 24, 16, 12, 6, 0};
    float unitSpanScale = 1;
    float bombEffectScale = 1.3f;
    float explodeEffectScale = 1.1f;
    float itemBombEffectScale = 1.6f;
    float itemMissileEffectScale = 1.3f;
    engine::Ref<engine::Object> widTouch;
    engine::Ref<engine::Object> widWheel;
    engine::Ref<engine::SpriteRenderer> sprWheel;
    /// One colour per ball grade, in grade order.
    std::vector<engine::Color> wheelColors;
    float chestDuration = 60;
    float chestProb = 1;
    float chestDurationNext = 20;
    int comboMin = 3;
    int comboSfxRangeMin = 1;
    int comboSfxRangeMax = 15;
    float comboDelay = 0.5f;
    int comboLevelUpTopMin = 5;
    engine::Ref<engine::Object> pivotScore;
    engine::Ref<engine::Object> pivotCombo;
    engine::Ref<engine::Object> pivotComboConfetti;
    engine::Ref<engine::Object> pivotConfetti;
    bool useForceLimit = true;
    /// The speed cap of settled pieces, world units per second.
    float velocityMax = 1.1f;
    /// The force sources; those on this object and below when left empty. The first is the
    /// field's main source, whose radius is the field's edge.
    std::vector<engine::Ref<ForceEffector>> forceEffectors;
    EffectorUpdateMode effectorUpdateMode = EffectorUpdateMode::PhysicsStep;
    EffectorApplyMode effectorApplyMode = EffectorApplyMode::All;
    float effectorForceScaleExponent = 0.33f;
    /// Factor on the field force while a stage is being built.
    float effectorForceUpScale = 3;
    /// Factor of the extra pull on a piece outside the field.
    float effectorForceScaleOutside = 6.3f;
    /// Field forces no stronger than this are not applied.
    float effectorForceMin = 0.08f;
    bool useAngularVelocityLimit = false;
    float effectorAngularVelocityMin = 2;
    float hitForceDownScale = 0.3f;
    float hitVelocityDownScale = 0.3f;
    bool useHitForce = true;
    float hitForceMin = 0.08f;
    float hitVelocityMin = 0.08f;
    float hitForceScale = 6;
    float hitVelocityScale = 1;
    /// Impulse of a shot for a piece of radius 1.
    float shootForce = 100;
    float shootForceExponent = 0.3f;
    ExplosionEffect explosionBomb;
    /// Blast presets by level, level 1 first.
    std::vector<ExplosionEffect> explosionDummy;
    /// Seconds before a delayed camera shake.
    float shakeDelay = 0.5f;
    ShakeEffect shakeBossHit;
    ShakeEffect shakeBossDie;
    ShakeEffect shakeItemBomb;
    ShakeEffect shakeItemMissile;

    void Describe(engine::Fields& fields) override;

    // Derived values, fixed when the component is created ------------------------------------

    engine::Object* canvas() const { return widCanvas.TryGet(); }
    engine::Object* pivotShoot() const { return shootPivot.TryGet(); }
    WidgetShootGuide* shootGuide() const { return guide.TryGet(); }
    float safeRadiusMax() const { return safeRadius; }
    float shootRadiusMax() const { return shootRadius; }
    int unitPxlSize() const { return pixelSize; }
    /// Seconds a shot ball keeps testing for a merge.
    float connectDelay() const { return connectDelaySeconds; }
    float shootDelayMax() const { return shootDelayMaxValue; }
    float shootDelayCancel() const { return shootDelayCancelValue; }
    int condLuckyShootCount() const { return luckyShootCount; }
    float condLuckyProb() const { return luckyProb; }
    bool isPhysicsStepEffector() const { return physicsStepEffector; }
    float TO_PXL() const { return toPixel; }
    float TO_UNT() const { return toUnit; }
    float unitPxlSizeHalf() const { return pixelSizeHalf; }
    int jointSteps() const { return jointStepCount; }
    const std::vector<int>& unitSpansOg() const { return spansOg; }
    const std::vector<int>& unitSpansEx() const { return spansEx; }
    /// The centre distance at which two pieces count as touching.
    float unitDistanceMax() const { return distanceMax; }
    float bombDistanceMax() const { return bombDistance; }
    float explodeDistanceMax() const { return explodeDistance; }
    float itemBombDistanceMax() const { return itemBombDistance; }
    float itemMissileDistanceMax() const { return itemMissileDistance; }
    ForceEffector* baseEffector() const { return mainEffector.TryGet(); }
    /// The main camera; looked up again while there is none (it may come later in a scene).
    engine::Camera* camera() const;

    // Run state --------------------------------------------------------------------------------

    int comboCount() const { return combo; }
    float chestTime() const { return chestRemain; }
    float touchAngle() const { return touchAngleValue; }
    const glm::vec3& wheelAngle() const { return wheelEuler; }
    const glm::vec3& wheelPos() const { return wheelPosition; }
    float wheelAngleR() const { return angleR; }
    float wheelAngleC() const { return angleC; }
    float wheelAngleT() const { return angleT; }
    /// Raised with the combo level from the `comboMin`-th merge of a combo on.
    engine::Relay<int>& onCombo() { return comboEvent; }
    /// Raised when the chest timer fires.
    engine::Relay<>& onChest() { return chestEvent; }

    // The wheel ----------------------------------------------------------------------------------

    /// Puts the touch area and the wheel at the world point under the screen widget `pivot`.
    void SetWheelPivot(engine::Object& pivot);
    /// Turns the wheel back and puts the shooting point at the bottom of the aiming circle.
    void ResetWheel();
    /// At the start of a drag on the touch area.
    void InitDragWheel(const engine::Gesture& gesture);
    /// One drag step: the shooting point goes to the aiming circle in the direction from the
    /// wheel toward the finger, and the aim guide is redrawn.
    void DragWheel(const engine::Gesture& gesture);
    /// The same, from a screen point (pixels from the bottom left).
    void DragWheelTo(const glm::vec2& screenPoint);
    /// For a ball, the wheel and the aim guide take its grade's colour.
    void ShowCurrUnit(UnitType type, int shape);
    /// The colour of a grade, white outside 1 to 7 or the authored colours.
    engine::Color WheelColor(int shape) const;

    // Forces ---------------------------------------------------------------------------------------

    /// force × `shootForce` × radius ^ `shootForceExponent`.
    glm::vec3 GetShootForce(const glm::vec3& force, float radius) const;
    /// The field force on every enabled piece, and the extra pull on those outside the field.
    void ApplyEffectorForce(const std::vector<engine::Ref<VUnit>>& units, bool isInitialState = false);
    /// One source on one piece, as a continuous force no weaker than `min`.
    void ApplyEffectorForce(ForceEffector& effector, VUnit& unit, float scale = 1, float min = 0);
    /// The field force of every live source that reaches each piece: the nearest only, or all.
    void ApplyEffectorForceMulti(const std::vector<engine::Ref<VUnit>>& units, bool isInitialState = false);
    /// Caps the speed of settled pieces that are not in flight after a shot.
    void ApplyForceLimit(const std::vector<engine::Ref<VUnit>>& units);
    /// Pushes two overlapping pieces apart along their centres.
    void AddForceToHittedUnits(VUnit& unit1, VUnit& unit2, bool isInitialState);
    void AddEffector(ForceEffector& effector);
    /// Makes the repulsor a blast of the preset of `type` (and `level` for the level presets).
    ForceEffector& ApplySettingToForceRepulsor(ExplosionEffectType type, ForceEffector& forceRepulsor, int level = 1);
    void ResetForceEffectors() {}
    void ToggleArea(bool isSafe) { (void)isSafe; }
    bool IsInsideSafeArea(const VUnit& unit) const;
    bool CanSpawnLucky(int shootCount) const;

    /// The joint bar style for a rim-to-rim gap in pixels: the first style whose span the gap
    /// reaches, `jointSteps` when it reaches none.
    int CalcJointType(float dist) const;

    // Combo -----------------------------------------------------------------------------------------

    void ResetCombo();
    /// One merge more; from `comboMin` on raises `onCombo`. Returns the new count.
    int IncrCombo();
    /// The same, with the combo pop-up over the piece from the second merge on.
    int IncrCombo(VUnit& unit);
    int GetCombo() const { return combo; }
    void UpdateCombo() {}
    int GetComboVFX() const;
    /// "SFX_merge01" .. "SFX_merge15" by the combo count.
    std::string GetComboSFX() const;

    // Chest timer ----------------------------------------------------------------------------------

    void StartChestTime(bool forceRestart = false);
    void StopChestTime() { chestRemain = 0; }
    /// Once a frame while the timer should run.
    void UpdateChestTime();

    // Effects --------------------------------------------------------------------------------------

    void SpawnComboEffect(int amount, VUnit& unit);
    void SpawnScoreEffect(int amount, VUnit& unit);
    void SpawnClearEffect(engine::Callback<> onFinished);
    void SpawnComboConfettiEffect();
    /// A particle effect at `pos` that ends after its own duration; the ball burst takes the
    /// colour of grade `level`. Null for an unknown type.
    VVfxParticle* SpawnVfxEffect(VfxParticleType type, const glm::vec3& pos, int level = 0,
                                 engine::Callback<> onFinished = {});
    /// A flight from `from` to `to` that calls `onFinished` on arrival. When none can be made,
    /// `onFinished` runs at once and the result is null.
    VVfxProjectile* SpawnVfxEffect(VfxProjectileType type, int shape, const glm::vec3& from, const glm::vec3& to,
                                   engine::Callback<> onFinished = {});
    /// The template path of a particle or flight type; empty when unknown.
    static std::string_view ParticlePath(VfxParticleType type);
    static std::string_view ProjectilePath(VfxProjectileType type, int shape);
    /// Tracked effects; the spawners track none, so this is 0.
    int GetVfxCount() const;
    void ClearVfx();
    void RemoveVfx(VVfxParticle& vfx);
    void RemoveVfx(VVfxProjectile& vfx);

    /// A camera shake by preset; a delayed one waits `shakeDelay` seconds. A pending delayed
    /// shake is dropped first.
    void Shake(ShakeEffectType type, int level = 1, bool useDelay = false);

    // Saved field state -------------------------------------------------------------------------

    /// "x:y:z:ex:ey:ez:r:c:t;" of the camera and the wheel, then the records of the live dynamic
    /// sources joined by ",".
    std::string GetSerializedData() const;
    /// Reads what `GetSerializedData` wrote; the sources only with `restoreForceEffector`. A state
    /// with fewer than nine numbers is refused with `std::invalid_argument` and changes nothing.
    void SetSerializedData(std::string_view data, bool restoreForceEffector);

protected:
    void Created() override;

private:
    void RunShake(ShakeEffectType type);
    void PlacePopup(engine::Object& popup, VUnit& unit);

    engine::Ref<engine::Object> shootPivot;
    engine::Ref<WidgetShootGuide> guide;
    int pixelSize = 102;
    int luckyShootCount = 7;
    float luckyProb = 0;
    float connectDelaySeconds = 0.6f;
    float shootDelayMaxValue = 20;
    float shootDelayCancelValue = 55;

    bool physicsStepEffector = true;
    float toPixel = 102;
    float toUnit = 1.0f / 102;
    float pixelSizeHalf = 51;
    int jointStepCount = 7;
    std::vector<int> spansOg;
    std::vector<int> spansEx;
    float distanceMax = 0;
    float bombDistance = 0;
    float explodeDistance = 0;
    float itemBombDistance = 0;
    float itemMissileDistance = 0;
    mutable engine::Ref<engine::Camera> cam;
    mutable engine::Ref<engine::Object> camBody;
    glm::vec3 cameraRootPos{0};
    engine::Ref<ForceEffector> mainEffector;

    engine::Relay<int> comboEvent;
    engine::Relay<> chestEvent;
    float touchSZ = 0;
    glm::vec3 touchPos{0};
    glm::vec3 touchDelta{0};
    float touchAngleValue = 0;
    float angleR = -RAD90;
    float angleC = 0;
    float angleT = 0;
    glm::vec3 wheelEuler{0};
    glm::vec3 wheelPosition{0};
    float chestRemain = 0;
    int combo = 0;
    float comboRemainTime = 0;
    std::vector<engine::Ref<VVfxParticle>> vfxParticles;
    std::vector<engine::Ref<VVfxProjectile>> vfxProjectiles;
    engine::Ref<engine::Tween> delayShake;
    float effectorForceScale = 1;
};
