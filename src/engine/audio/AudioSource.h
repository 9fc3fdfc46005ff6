#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

class ComponentTypes;

/// Plays one item of the sound index for its object: at once when it is enabled (unless
/// `playOnCreate` is off), or when told to. It plays through `Audio`; without one it stays quiet.
class AudioSource : public Component {
public:
    /// The sound item, checked against the sound index.
    std::string item;
    bool playOnCreate = true;
    float volume = 1;
    bool loop = false;

    void Describe(Fields& fields) override;

    void Play();
    void Stop();
    bool isPlaying() const;
    /// Loads the item's sound data now, so the first play does not wait for it.
    void Preload();

protected:
    void Enabled() override;
    void Destroyed() override;
};

/// Lists the audio components under the names content uses ("AudioSource").
void RegisterAudioComponents(ComponentTypes& types);

}  // namespace engine
