/*
 * Registers the play field's component types under the text names that content uses. It has to run
 * before content holding these components is loaded. Each name equals its class name, but it is a
 * separate string: renaming a class does not change it, and changing the string breaks content
 * that still uses the old one.
 */
#include "game/field/FieldComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/field/CameraFieldOfViewModifier.h"
#include "game/field/ForceEffector.h"
#include "game/field/ForceEffector2D.h"
#include "game/field/GameEnvironment.h"
#include "game/field/HueShiftAnimator.h"
#include "game/field/ParticleBurstControl.h"
#include "game/field/ParticleSoundEmittor.h"
#include "game/field/TemplatePool.h"
#include "game/field/UnitBallBehavior.h"
#include "game/field/UnitBallJoint.h"
#include "game/field/UnitKinds.h"
#include "game/field/VObstacle.h"
#include "game/field/VVfxParticle.h"
#include "game/field/VVfxProjectile.h"
#include "game/field/VacuumParticles.h"
#include "game/field/VfxUIClearShow.h"
#include "game/field/VfxUIComboShow.h"
#include "game/field/VfxUIScorePlus.h"
#include "game/field/WidgetShootGuide.h"

void RegisterFieldComponents(engine::ComponentTypes& types) {
    // The 2D sources are types of their own, so content chooses between the variants by name.
    types.Add<ForceAttractor>("ForceAttractor");
    types.Add<ForceRepulsor>("ForceRepulsor");
    types.Add<ForceAttractor2D>("ForceAttractor2D");
    types.Add<ForceRepulsor2D>("ForceRepulsor2D");
    types.Add<GameEnvironment>("GameEnvironment");
    types.Add<WidgetShootGuide>("WidgetShootGuide");
    types.Add<TemplatePool>("TemplatePool");

    // The eight piece classes down to UnitShootMissile match the eight members of UnitType by
    // name; a new kind of piece needs its own line here to be usable from content.
    types.Add<UnitBall>("UnitBall");
    types.Add<UnitBomb>("UnitBomb");
    types.Add<UnitCoin>("UnitCoin");
    types.Add<UnitKey>("UnitKey");
    types.Add<UnitStone>("UnitStone");
    types.Add<UnitMinion>("UnitMinion");
    types.Add<UnitShootBomb>("UnitShootBomb");
    types.Add<UnitShootMissile>("UnitShootMissile");
    types.Add<UnitBallBehavior>("UnitBallBehavior");
    types.Add<UnitBallJoint>("UnitBallJoint");
    types.Add<VObstacle>("VObstacle");
    types.Add<ObstacleBoss>("ObstacleBoss");

    // Effect classes do not pair one to one with the effect enums: VfxParticleType has eleven
    // values for four particle classes here, so a new enum value does not by itself call for a new
    // line.
    types.Add<VfxParticle>("VfxParticle");
    types.Add<VfxParticleColor>("VfxParticleColor");
    types.Add<VfxParticleWithAnim>("VfxParticleWithAnim");
    types.Add<VfxParticleAfterAnim>("VfxParticleAfterAnim");
    types.Add<VfxProjectileBall>("VfxProjectileBall");
    types.Add<VfxProjectileKey>("VfxProjectileKey");
    types.Add<VfxProjectileMissile>("VfxProjectileMissile");
    types.Add<VfxProjectileObstacle>("VfxProjectileObstacle");

    types.Add<VfxUIScorePlus>("VfxUIScorePlus");
    types.Add<VfxUIComboShow>("VfxUIComboShow");
    types.Add<VfxUIClearShow>("VfxUIClearShow");

    types.Add<ParticleBurstControl>("ParticleBurstControl");
    types.Add<VacuumParticles>("VacuumParticles");
    types.Add<ParticleSoundEmittor>("ParticleSoundEmittor");
    types.Add<CameraFieldOfViewModifier>("CameraFieldOfViewModifier");
    types.Add<HueShiftAnimator>("HueShiftAnimator");
}
