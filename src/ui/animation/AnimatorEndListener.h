#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tavik {

/// Plays a state of an animator and calls back once when that state, not looping, has run to its
/// end: the animator then holds the last frame and stops (disabled, at speed 0). The end is read
/// from the state on layer 0 once a frame, so a looping state never ends this way.
class AnimatorEndListener : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

    void Describe(engine::Fields& fields) override;

    void SetSpeed(float speed);
    /// Plays state `name` from its start at speed 1, enabling the animator.
    void Play(std::string_view name, engine::Callback<> onEnd = {});
    /// Plays the state named after the clip that layer 0 plays now; nothing when it plays none.
    void Play(engine::Callback<> onEnd = {});
    /// Forgets the callback and stops the animator where it is.
    void Stop();

    /// The handler of an "OnEnd" event placed on a clip: runs the pending callback once.
    void OnEnd();

    bool isPlaying() const { return playing; }
    const std::string& stateName() const { return playedState; }
    /// The state of layer 0 as last read.
    const engine::AnimatorStateInfo& state() const { return lastState; }
    /// The clips layer 0 played when the state was started.
    const std::vector<engine::AnimatorClipInfo>& infos() const { return clipInfos; }

protected:
    void Frame() override;

private:
    engine::Callback<> onEnd;
    std::string playedState;
    engine::AnimatorStateInfo lastState;
    std::vector<engine::AnimatorClipInfo> clipInfos;
    bool playing = false;
};

}  // namespace Tavik
