#pragma once

#include "engine/core/Ref.h"
#include "ui/panels/LoadingControllerBase.h"

namespace engine::widgets {
class Widget;
class WidgetTween;
}  // namespace engine::widgets

namespace Tavik {

/// The framework's loading screen: a mask tween shows it (factor 1 fully shown, 0 hidden). Opening
/// plays the mask in and Closing plays it out, each completing when the tween finishes; Opened and
/// Closed jump to the end at once.
class LoadingController : public LoadingControllerBase {
public:
    engine::Ref<engine::widgets::WidgetTween> animMask;
    /// A widget of the screen, for content; no operation uses it.
    engine::Ref<engine::widgets::Widget> widLoading;

    void Describe(engine::Fields& fields) override;
    void Init(LoadingState state = LoadingState::Opening, engine::Callback<> callback = {}) override;

protected:
    void Created() override;

private:
    void Complete();

    engine::Callback<> callback;
};

}  // namespace Tavik
