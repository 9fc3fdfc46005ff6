#pragma once

#include "engine/core/Fields.h"

class ForceEffector;

/// A blast preset: turns a repulsor into a short, strong push that returns to its pool when it
/// ends. The play field holds its presets as authored records.
struct ExplosionEffect {
    float radius = 1.8f;
    float force = 50;
    /// Strength factor at the blast's centre.
    float forceScaleMin = 0.7f;
    /// Strength factor at the blast's rim and beyond.
    float forceScaleMax = 1;
    /// Seconds the blast lasts.
    float duration = 0.41f;

    void Describe(engine::Fields& fields) {
        fields("radius", radius)("force", force)("forceScaleMin", forceScaleMin)("forceScaleMax", forceScaleMax)(
            "duration", duration);
    }

    /// Gives the source the preset's field and scale and makes it dynamic for `duration`.
    ForceEffector& Setup(ForceEffector& forceRepulsor) const;
};
