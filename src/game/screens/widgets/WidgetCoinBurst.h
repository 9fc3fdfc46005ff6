#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/task/Task.h"

namespace engine {
class Animation;
class Object;
}  // namespace engine
namespace engine::widgets {
class Label;
class Widget;
}  // namespace engine::widgets
namespace Tavik {
class RenderQueueModifier;
}
class ParticleBurstControl;

/// A coin counter with its burst: coin particles fly to the counter's coin icon while the counter
/// counts up from the balance before a reward to the balance after it.
///
/// A burst always finishes, and always with the counter on the total: once the particles have
/// reported more than half of their arrivals the finish comes at most half a second after the last
/// report; a burst that reports nothing finishes after `maxDuration`; and a counter without a
/// particle burst, or whose burst cannot pull its particles in, finishes at once.
class WidgetCoinBurst : public engine::Component {
public:
    enum class UpdateMode { Progress = 0, Step = 1 };

    /// The counter; may be absent.
    engine::Ref<engine::widgets::Label> lblCoin;
    /// The counter's coin icon, also where the coins fly by default; may be absent.
    engine::Ref<engine::Animation> animCoin;
    engine::Ref<ParticleBurstControl> coinBurst;
    /// Which report of the burst drives the counter.
    UpdateMode updateMode = UpdateMode::Progress;
    /// Seconds between the burst's end and the finish.
    float burstEndDelay = 0.1f;
    /// Draw-order modifiers of the coins, pointed at a widget when the burst plays.
    std::vector<engine::Ref<Tavik::RenderQueueModifier>> rqModifiers;
    /// Their target when the panel names none.
    engine::Ref<engine::widgets::Widget> rqTarget;
    /// Real seconds after which a burst that has not finished finishes anyway.
    float maxDuration = 3;
    /// Real seconds the counter takes to roll through the whole reward; 0 shows each new value at
    /// once. Coins that arrive together then still count up visibly.
    float countDuration = 0;

    void Describe(engine::Fields& fields) override;

    /// Ready for a reward of `amount` coins over a balance of `coinBefore`: the counter shows
    /// `coinBefore` and the coins will fly to the coin icon.
    void Init(int coinBefore, int amount);
    /// Starts the burst; `onFinished` runs once when it finishes.
    void Play(engine::Callback<> onFinished = {});
    /// Ends the burst without calling `onFinished`; with `forceEnd` the counter shows the total.
    void Stop(bool forceEnd);
    /// Shows `amount` on the counter at once.
    void SetCoinTotal(int amount);
    /// The counter's text for a number; the number in decimal by default.
    void SetFormatter(std::function<std::string(int)> formatter);
    /// The coins fly to `target`, else to the coin icon, else to this widget.
    void ResetVacuumTarget(engine::Object* target);
    /// The draw-order modifiers follow `target`, or `rqTarget` when none is given.
    void ResetRenderQueueModifierTarget(engine::widgets::Widget* target);

    bool isPlaying() const { return playing; }
    int coinBefore() const { return before; }
    int amount() const { return reward; }

    void OnBurstStep(int step);
    void OnBurstProgress(float progress);
    void OnBurstFinish();
    void OnBurstFinished();

protected:
    void Frame() override;

private:
    void CancelForcedFinish();
    /// Moves the counter to `total`: at once, or rolling with `countDuration`.
    void CountTo(int total);
    void Print(int value);

    std::function<std::string(int)> formatter = [](int n) { return std::to_string(n); };
    bool playing = false;
    int before = 0;
    int reward = 0;
    int shown = 0;
    int counting = 0;
    Tavik::Task delayCall;
    engine::Callback<> onFinished;
    Tavik::Task forceKillTween;
    Tavik::Task watchdog;
};
