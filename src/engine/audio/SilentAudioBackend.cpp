/*
 * Stands in for a device by bookkeeping alone: `Load` notes each file's length, `Play` turns it
 * into a countdown, and `Advance` runs the countdowns and drops voices that reach zero. A voice
 * exists exactly as long as its entry in `playing`, so calls with an ended id do nothing.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <filesystem>

#include "engine/audio/SoundFileLength.h"
#include "engine/core/Log.h"

namespace engine {

AudioBackend::SoundId SilentAudioBackend::Load(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) {
        Log::Warning("Sound file not found: {}", path);
        return 0;
    }
    sounds.push_back({path, SoundFileLength(path)});
    return static_cast<SoundId>(sounds.size());
}

std::optional<double> SilentAudioBackend::Length(SoundId sound) const {
    if (sound == 0 || sound > sounds.size())
        return std::nullopt;
    return sounds[sound - 1].length;
}

AudioBackend::VoiceId SilentAudioBackend::Play(SoundId sound, float volume, float pitch, bool loop) {
    if (sound == 0 || sound > sounds.size())
        return 0;
    Voice voice{sound, volume, pitch, loop};
    // A 3 second sound at pitch 1.5 lasts 2 seconds. A pitch of zero or less counts as 1, which
    // avoids dividing by zero.
    voice.remaining = sounds[sound - 1].length.value_or(0) / (pitch > 0 ? pitch : 1);
    // Incrementing first makes 1 the first id, and the counter never goes back, so no id returns.
    playing[++lastVoice] = voice;
    return lastVoice;
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    // Looked up with `find`, since `[]` would bring an ended voice back as a new entry.
    if (auto it = playing.find(voice); it != playing.end())
        it->second.volume = volume;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    playing.erase(voice);
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    return playing.contains(voice);
}

void SilentAudioBackend::Pause(VoiceId voice) {
    if (auto it = playing.find(voice); it != playing.end())
        it->second.paused = true;
}

void SilentAudioBackend::Resume(VoiceId voice) {
    if (auto it = playing.find(voice); it != playing.end())
        it->second.paused = false;
}

void SilentAudioBackend::Advance(double seconds) {
    for (auto it = playing.begin(); it != playing.end();) {
        Voice& voice = it->second;
        if (!voice.loop && !voice.paused) {
            voice.remaining -= seconds;
            if (voice.remaining <= 0) {
                // `erase` returns the next entry, so the step at the end of the loop must be
                // skipped.
                it = playing.erase(it);
                continue;
            }
        }
        ++it;
    }
}

std::unique_ptr<AudioBackend> MakeSilentAudioBackend() {
    return std::make_unique<SilentAudioBackend>();
}

}  // namespace engine
