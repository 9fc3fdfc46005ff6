#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/task/Task.h"

namespace Tavik {
class AnimationEndListener;
}

/// The level-clear banner. It stays until the next clear banner replaces it or its scene ends.
class VfxUIClearShow : public engine::Component {
public:
    engine::Ref<Tavik::AnimationEndListener> anim;
    /// Seconds of game time before `Play` calls back.
    float duration = 2;

    void Describe(engine::Fields& fields) override;

    void Init();
    /// Plays the banner's clip and calls `onFinished` after `duration`. A banner recycled first
    /// never calls back.
    void Play(engine::Callback<> onFinished);
    bool IsLive() const;
    void Release();

protected:
    void Disabled() override;

private:
    Tavik::Task pending;
};
