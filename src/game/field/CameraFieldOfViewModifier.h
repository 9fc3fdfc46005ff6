#pragma once

#include "engine/core/Component.h"

/// Widens the camera on tall screens, so that the field keeps its width: above a height to width
/// ratio of 16:9 the orthographic size follows the ratio.
class CameraFieldOfViewModifier : public engine::Component {
public:
    float sizeRatio = 2.5f;

    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        fields("sizeRatio", sizeRatio);
    }

    /// The orthographic size for a screen, or `current` when the screen is not tall.
    float SizeFor(int width, int height, float current) const;

protected:
    void Created() override;
};
