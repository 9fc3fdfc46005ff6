#pragma once

#include "engine/core/Callback.h"
#include "foundation/task/Task.h"
#include "ui/panels/LoadingControllerBase.h"

/// The game scene's loading screen. It stays up at least `openningDelay` real seconds after it is
/// raised and, while closing, `closingDelay` less the time the game's start work already took (at
/// least 0.1 s), so that a slow start does not keep the player waiting twice.
class PanelGameLoading : public Tavik::LoadingControllerBase {
public:
    float openningDelay = 0.1f;
    float closingDelay = 1.0f;

    void Describe(engine::Fields& fields) override;

    /// Starts a change to `state`; a change still pending is cancelled and its callback dropped.
    /// Opening and Closing complete after their delays, Opened and Closed at once; `callback` runs
    /// once when the change completes.
    void Init(Tavik::LoadingState state = Tavik::LoadingState::Opening, engine::Callback<> callback = {}) override;
    /// Seconds the start work took, taken off the closing delay; negative values count as 0.
    void SetProcessTime(float seconds);
    /// max(0.1, `closingDelay` - process time).
    float GetClosingDelay() const;
    /// Cancels the pending completion, whose callback then never runs.
    void KillDelayCall();
    /// Completes the current change.
    void OnFinished();

    float processTime() const { return procTime; }

private:
    engine::Callback<> callback;
    Tavik::Task delayCall;
    float procTime = 0;
};
