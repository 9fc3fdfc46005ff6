#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

/// Cycles its renderer's material colour through the hues, back and forth, at a set saturation
/// and brightness.
class HueShiftAnimator : public engine::Component {
public:
    float Speed = 1;
    float valueS = 0.87f;
    float valueV = 0.67f;

    void Describe(engine::Fields& fields) override;

    /// The colour of hue `h`, saturation `s` and brightness `v`, all in [0, 1].
    static engine::Color HSVToRGB(float h, float s, float v);

protected:
    void Started() override;
    void Frame() override;

private:
    engine::Ref<engine::Renderer> rend;
};
