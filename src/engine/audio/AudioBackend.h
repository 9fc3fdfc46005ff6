#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// What actually makes sound: decoded sounds and the voices that play them. `Audio` owns one and keeps
/// all the bookkeeping (categories, fades, music) itself, so a back end only loads, starts, changes the
/// volume of, pauses and stops voices. Every call comes from the main thread.
class AudioBackend {
public:
    using SoundId = std::uint32_t;  ///< 0 is "no sound"
    using VoiceId = std::uint64_t;  ///< 0 is "no voice"; a finished voice's id is never reused

    virtual ~AudioBackend() = default;

    /// Reads and decodes a sound file (OGG or WAV). Returns 0 when the file cannot be used; the back
    /// end has then logged why.
    virtual SoundId Load(const std::string& path) = 0;
    /// As `Load`, for a long sound that loops, such as music: a back end may read it from its file as
    /// it plays instead of keeping it decoded (a minute of stereo sound is 10 MiB decoded). Only one
    /// such voice then sounds at a time: starting another ends the one before, and pitch is ignored.
    virtual SoundId LoadStream(const std::string& path) { return Load(path); }
    /// Length of a loaded sound in seconds at normal pitch, when it is known.
    virtual std::optional<double> Length(SoundId sound) const = 0;

    /// Starts a voice at `volume` (0 to 1). `pitch` above 1 plays faster and higher. A looping voice
    /// plays until stopped. Returns 0 when nothing could start.
    virtual VoiceId Play(SoundId sound, float volume, float pitch, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// True from `Play` until the voice ends or is stopped; a paused voice is still playing.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;

    /// Lets `seconds` of playing time pass. Only a back end without a device needs it.
    virtual void Advance(double seconds) { (void)seconds; }
};

/// A back end that plays nothing and accepts everything. Its voices last as long as their sounds would,
/// measured in the time given to `Advance`, so a run without a device behaves like one with it.
std::unique_ptr<AudioBackend> MakeSilentAudioBackend();

/// The sound device. When there is none (or it cannot be opened) this warns once for the process and
/// returns the silent back end instead, so callers never need to care.
std::unique_ptr<AudioBackend> OpenAudioDevice();

}  // namespace engine
