/*
 * Rolls a coin counter from an old balance to a new one in step with a particle burst. Init sets
 * the amounts, Play starts the particles, and their reports move the target value that Frame rolls
 * toward. The end has two stages: OnBurstFinish sets the final target and may wait a moment, then
 * OnBurstFinished fixes the total and runs the callback. The playing flag guards both stages, so
 * late or repeated reports do nothing.
 */
#include "game/screens/widgets/WidgetCoinBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "foundation/math/Rounding.h"
#include "foundation/task/TaskUtil.h"
#include "game/field/ParticleBurstControl.h"
#include "ui/animation/AnimationExtension.h"
#include "ui/render/RenderQueueModifier.h"

void WidgetCoinBurst::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("lblCoin", lblCoin)("animCoin", animCoin)("coinBurst", coinBurst)("updateMode", updateMode)(
        "burstEndDelay", burstEndDelay)("rqModifiers", rqModifiers)("rqTarget", rqTarget)("maxDuration", maxDuration)(
        "countDuration", countDuration);
}

void WidgetCoinBurst::Init(int coinBefore, int amount) {
    before = coinBefore;
    reward = amount;
    SetCoinTotal(coinBefore);
    if (animCoin)
        ResetVacuumTarget(nullptr);
    playing = false;
}

void WidgetCoinBurst::SetCoinTotal(int total) {
    counting = total;
    Print(total);
}

void WidgetCoinBurst::Print(int value) {
    shown = value;
    if (lblCoin)
        lblCoin->text = formatter(value);
}

// Sets only the target when rolling is on; Frame then moves the shown value there.
void WidgetCoinBurst::CountTo(int total) {
    counting = total;
    if (countDuration <= 0)
        Print(total);
}

void WidgetCoinBurst::Frame() {
    if (shown == counting || countDuration <= 0)
        return;
    // The speed follows the whole reward, not the remaining distance. For 100 coins over 0.5
    // seconds, a frame of 0.016 seconds gives 3.2, cut to 3 coins. The minimum of 1 keeps small
    // rewards moving, and the cap by the remaining distance prevents overshooting.
    const double step =
        std::max(1.0, std::abs(static_cast<double>(reward)) * engine::Time::unscaledDeltaTime() / countDuration);
    const int move = static_cast<int>(std::min<double>(step, std::abs(counting - shown)));
    Print(shown + (counting > shown ? move : -move));
}

void WidgetCoinBurst::SetFormatter(std::function<std::string(int)> text) {
    // An empty function restores the decimal text, so Print has something to call.
    formatter = text ? std::move(text) : [](int n) { return std::to_string(n); };
}

void WidgetCoinBurst::ResetVacuumTarget(engine::Object* target) {
    if (!coinBurst || !coinBurst->vp)
        return;
    if (!target)
        target = animCoin ? &animCoin->object() : &object();
    coinBurst->SetVacuumTarget(*target);
}

void WidgetCoinBurst::ResetRenderQueueModifierTarget(engine::widgets::Widget* target) {
    if (!target)
        target = rqTarget.TryGet();
    if (!target)
        return;
    for (auto& modifier : rqModifiers)
        if (modifier)
            modifier->SetTarget(target);
}

void WidgetCoinBurst::Play(engine::Callback<> finished) {
    onFinished = std::move(finished);
    playing = true;
    if (!coinBurst || !coinBurst->vp) {
        // Nothing would ever report the coins' arrival.
        OnBurstFinish();
        return;
    }
    // Stops the timer of an earlier play, which could otherwise end this burst too soon.
    watchdog.Stop();
    watchdog = Tavik::TaskUtil::DelayCall(maxDuration, {this, &WidgetCoinBurst::OnBurstFinish}, true);
    // Just the callback that matches the mode is bound. In Step mode the counter therefore stays
    // put until the finish.
    const bool step = updateMode == UpdateMode::Step;
    const bool progress = updateMode == UpdateMode::Progress;
    engine::Callback<int> onStep;
    engine::Callback<float> onProgress;
    if (step)
        onStep = {this, &WidgetCoinBurst::OnBurstStep};
    if (progress)
        onProgress = {this, &WidgetCoinBurst::OnBurstProgress};
    coinBurst->Init(reward, true, onStep, onProgress, {this, &WidgetCoinBurst::OnBurstFinish});
}

void WidgetCoinBurst::OnBurstStep(int step) {
    (void)step;
}

void WidgetCoinBurst::OnBurstProgress(float progress) {
    if (!playing)
        return;
    // Each report cancels the pending forced end, and one between 0.5 and 1 arms it anew, so it
    // fires only when reports stall.
    CancelForcedFinish();
    if (progress > 0.5f && progress < 1)
        forceKillTween = Tavik::TaskUtil::DelayCall(0.5f, {this, &WidgetCoinBurst::OnBurstFinished}, true);
    Tavik::AnimationExtension::NormalPlay(animCoin.TryGet());
    // Counts from the starting balance, so rounding does not add up: 200 plus 0.6 of 50 gives 230.
    CountTo(before + Tavik::RoundToInt(static_cast<double>(reward) * progress));
}

void WidgetCoinBurst::OnBurstFinish() {
    if (!playing)
        return;
    CancelForcedFinish();
    watchdog.Stop();
    CountTo(before + reward);
    if (burstEndDelay > 0) {
        // A second finish report must not restart a delay that is already running.
        if (!delayCall.Running())
            delayCall = Tavik::TaskUtil::DelayCall(burstEndDelay, {this, &WidgetCoinBurst::OnBurstFinished}, true);
        return;
    }
    OnBurstFinished();
}

void WidgetCoinBurst::OnBurstFinished() {
    if (!playing)
        return;
    CancelForcedFinish();
    watchdog.Stop();
    delayCall.Stop();
    SetCoinTotal(before + reward);
    if (coinBurst)
        coinBurst->Stop();
    playing = false;
    // Moved out and cleared before the call, so a callback that starts another burst keeps its new
    // handler.
    engine::Callback<> finished = std::move(onFinished);
    onFinished = {};
    finished();
}

// Clearing the playing flag makes reports that still arrive from the particles harmless. Without
// forceEnd the counter keeps its current target.
void WidgetCoinBurst::Stop(bool forceEnd) {
    onFinished = {};
    if (forceEnd)
        SetCoinTotal(before + reward);
    delayCall.Stop();
    CancelForcedFinish();
    watchdog.Stop();
    playing = false;
}

void WidgetCoinBurst::CancelForcedFinish() {
    forceKillTween.Stop();
    forceKillTween = {};
}
