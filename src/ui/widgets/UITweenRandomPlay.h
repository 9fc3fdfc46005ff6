#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/WidgetTween.h"
#include "foundation/task/Task.h"

namespace Tavik {

/// Replays a widget tween after random pauses of `delayRangeMin` to `delayRangeMax` seconds of
/// game time. The tween is taken over when this component is created: it runs once per pass, and
/// its authored style decides the cycle. A looping (or single) tween plays forward, pauses and
/// plays again; a ping-pong tween plays forward, at once in reverse, then pauses.
class UITweenRandomPlay : public engine::Component {
public:
    engine::Ref<engine::widgets::WidgetTween> tween;
    float delayRangeMin = 2;
    float delayRangeMax = 5;

    void Describe(engine::Fields& fields) override;

    /// The tween's authored style and delay, remembered when this component was created.
    engine::widgets::TweenStyle style() const { return authoredStyle; }
    float delay() const { return authoredDelay; }
    /// +1 while the next pass runs forward, -1 in reverse.
    int direction() const { return dir; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void OnEnd();
    void PlayForwardLater();

    engine::widgets::TweenStyle authoredStyle = engine::widgets::TweenStyle::Once;
    float authoredDelay = 0;
    int dir = 1;
    Task delayCall;
};

}  // namespace Tavik
