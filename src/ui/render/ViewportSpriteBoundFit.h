#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Tavik {

/// Sizes a camera so that a reference sprite's world bounds fill the screen: across
/// (`Vertical`: the sprite's width spans the screen's), up and down (`Horizontal`), or entirely
/// (`Entire`: all of it is seen and one side touches the screen's edges). The screen's size is
/// taken when the component is created; it fits then or when it starts, as `startMode` says.
/// A sprite or screen without extent changes nothing.
class SpriteBoundFitBase : public engine::Component {
public:
    enum class FitMode { Vertical = 0, Horizontal = 1, Entire = 2 };
    enum class StartMode { WhenCreated = 0, WhenStarted = 1 };

    engine::Ref<engine::SpriteRenderer> cameraBoundSprite;
    engine::Ref<engine::Camera> cam;
    FitMode fitMode = FitMode::Entire;
    StartMode startMode = StartMode::WhenStarted;
    glm::vec2 resolution{0, 0};

    void Describe(engine::Fields& fields) override;

    void DoFit();
    /// The orthographic size that makes the sprite's width span the screen's.
    void DoVerticalFit();
    /// The orthographic size that makes the sprite's height span the screen's.
    void DoHorizontalFit();
    virtual void DoEntireFit() = 0;

protected:
    void Created() override;
    void Started() override;

    /// The sprite's world width and height and the screen's aspect, false when any is zero.
    bool Measure(float& bw, float& bh, float& aspect) const;
    /// bh, widened when the sprite is relatively wider than the screen, so that all of it shows.
    float EntireHeight() const;
};

/// Fits an orthographic camera.
class ViewportSpriteBoundFit : public SpriteBoundFitBase {
public:
    void DoEntireFit() override;
};

/// Fits a perspective camera's field of view for `Entire`: the height to see times
/// `perspectiveRatio`. `Vertical` and `Horizontal` set the orthographic size as the orthographic
/// fitter does, leaving the field of view alone.
class ViewportSpriteBoundFitPerspective : public SpriteBoundFitBase {
public:
    float perspectiveRatio = 23.88f;

    void Describe(engine::Fields& fields) override;
    void DoEntireFit() override;
};

}  // namespace Tavik
