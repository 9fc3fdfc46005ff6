#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// The back end for runs without a sound device and for tests. It plays nothing, but it keeps every voice
/// with the volume, pitch and pause state it was given, and ends a voice once its sound's length (read
/// from the file's header, divided by the pitch) has passed in `Advance` time. A sound whose length cannot
/// be read ends at the next `Advance`.
class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        SoundId sound = 0;
        float volume = 0;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        double remaining = 0;  ///< seconds left, for a voice that does not loop
    };

    SoundId Load(const std::string& path) override;
    std::optional<double> Length(SoundId sound) const override;
    VoiceId Play(SoundId sound, float volume, float pitch, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Advance(double seconds) override;

    /// The voices that are playing, by id, for tests to look at.
    const std::map<VoiceId, Voice>& voices() const { return playing; }
    /// The file a sound was loaded from.
    const std::string& path(SoundId sound) const { return sounds.at(sound - 1).path; }

private:
    struct Sound {
        std::string path;
        std::optional<double> length;
    };
    std::vector<Sound> sounds;
    std::map<VoiceId, Voice> playing;
    VoiceId lastVoice = 0;
};

}  // namespace engine
