#pragma once

#include "engine/core/Ref.h"
#include "ui/panels/TranstionControllerBase.h"

namespace engine::widgets {
class ColorTween;
class SpriteWidget;
}  // namespace engine::widgets

namespace Tavik {

/// A cover that fades a full-screen sprite: `Exit` from transparent to opaque black over
/// `exitDuration`, `Enter` from opaque to transparent black over `enterDuration`.
class TranstionController : public TranstionControllerBase {
public:
    engine::Ref<engine::widgets::ColorTween> tweenColor;

    void Describe(engine::Fields& fields) override;
    /// The cover's active flag and the colour tween's enabled flag both become `visible`.
    void ToggleVisible(bool visible) override;
    void Enter(engine::Callback<> onFinished = {}) override;
    void Exit(engine::Callback<> onFinished = {}) override;

    /// The first sprite among the cover's children, inactive ones included, found at creation.
    engine::widgets::SpriteWidget* sprite() const;

protected:
    void Created() override;

private:
    void Fade(float duration, float fromAlpha, float toAlpha, engine::Callback<> callback);

    engine::Ref<engine::widgets::SpriteWidget> coverSprite;
};

}  // namespace Tavik
