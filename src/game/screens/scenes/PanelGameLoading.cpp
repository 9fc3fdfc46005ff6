/*
 * Runs the loading screen's state changes on a timer. `Init` sets the state, stores the callback
 * and schedules `OnFinished`, which moves Opening to Opened or Closing to Closed and then runs the
 * callback.
 */
#include "game/screens/scenes/PanelGameLoading.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "foundation/task/TaskUtil.h"

void PanelGameLoading::Describe(engine::Fields& fields) {
    LoadingControllerBase::Describe(fields);
    fields("openningDelay", openningDelay)("closingDelay", closingDelay);
}

void PanelGameLoading::Init(Tavik::LoadingState state, engine::Callback<> onDone) {
    setState(state);
    callback = std::move(onDone);
    // Stops the earlier change's timer, which would otherwise complete the new state too soon.
    KillDelayCall();
    switch (state) {
        case Tavik::LoadingState::Opening:
            delayCall = Tavik::TaskUtil::DelayCall(openningDelay, {this, &PanelGameLoading::OnFinished}, true);
            break;
        case Tavik::LoadingState::Closing:
            engine::Log::Info(engine::Format("PanelGameLoading:: closingDelay{0} - procTime:{1} = {2}", closingDelay,
                                             procTime, GetClosingDelay()));
            delayCall = Tavik::TaskUtil::DelayCall(GetClosingDelay(), {this, &PanelGameLoading::OnFinished}, true);
            break;
        case Tavik::LoadingState::Opened:
        case Tavik::LoadingState::Closed: OnFinished(); break;
    }
}

void PanelGameLoading::SetProcessTime(float seconds) {
    // The closing delay is worked out when `Init` starts Closing, so a time set later does not
    // shorten that wait.
    procTime = std::max(0.0f, seconds);
}

float PanelGameLoading::GetClosingDelay() const {
    // With a closing delay of 1.0, a process time of 0.3 leaves 0.7, while 1.5 gives the floor of
    // 0.1.
    return std::max(0.1f, closingDelay - procTime);
}

void PanelGameLoading::KillDelayCall() {
    delayCall.Stop();
    delayCall = {};
}

void PanelGameLoading::OnFinished() {
    KillDelayCall();
    if (state() == Tavik::LoadingState::Closing)
        setState(Tavik::LoadingState::Closed);
    else if (state() == Tavik::LoadingState::Opening)
        setState(Tavik::LoadingState::Opened);
    // Emptied before the call, so the callback may start another change through `Init` without its
    // new callback being wiped here.
    engine::Callback<> done = std::move(callback);
    callback = {};
    done();
}
