#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
}

/// Plays a clip of the clip player on its object and calls back once when that clip ends. The
/// pieces, the bosses and the effects play their idle, hit, death and show clips through it.
class ClipEndListener : public engine::Component {
public:
    /// The clip player; the one on the same object when left empty.
    engine::Ref<engine::Animation> anim;

    void Describe(engine::Fields& fields) override;

    /// Activates the object and plays the default clip from its start. `onEnd` runs once, at the
    /// clip's end; a looping clip never ends. False when there is no clip player or clip.
    bool Play(engine::Callback<> onEnd = {});
    /// The same for the named clip.
    bool Play(std::string_view name, engine::Callback<> onEnd = {});
    /// Stops the clip and drops a pending end callback.
    void Stop();
    /// The clip played last, or empty.
    const std::string& lastClip() const { return playing; }
    bool isPlaying() const;

protected:
    void Created() override;
    void LateFrame() override;

private:
    bool Start(std::string_view name, engine::Callback<> onEnd);

    std::string playing;
    engine::Callback<> pendingEnd;
    bool waiting = false;
};
