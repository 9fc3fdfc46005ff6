/*
 * Copies the preset onto the given repulsor and returns that same repulsor, so calls can be
 * chained.
 */
#include "game/field/ExplosionEffect.h"

#include "game/field/ForceEffector.h"

ForceEffector& ExplosionEffect::Setup(ForceEffector& forceRepulsor) const {
    forceRepulsor.SetField(radius, force);
    forceRepulsor.SetForceScale(forceScaleMax, forceScaleMin, false);
    forceRepulsor.DestroyAfter(duration);
    return forceRepulsor;
}
