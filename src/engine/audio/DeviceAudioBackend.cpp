// The sound device, through SDL_mixer. Nothing outside this file sees SDL_mixer.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Must stay below `kStreamSlot`, because a voice id keeps its channel in the low byte.
constexpr int kChannels = 32;
constexpr std::uint64_t kStreamSlot = 0xff;  // the voice ids of the stream, past every channel

// Maps 0..1 to the mixer's integer scale, so 0.5 becomes 64 of 128. The clamp matters below zero
// too: SDL_mixer takes a negative volume as a query and would change nothing.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class DeviceAudioBackend : public AudioBackend {
public:
    DeviceAudioBackend(int frequency, Uint16 format, int channels)
        : frequency(frequency), format(format), outputChannels(channels), slots(kChannels) {}

    // Playback halts before anything is freed, since the mixer reads chunks from its own thread.
    // The sample buffers of pitched copies are members and go only after this body, so they
    // outlast their chunks. The library is then shut down in the reverse order of
    // `OpenAudioDevice`.
    ~DeviceAudioBackend() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (Sound& sound : sounds) {
            for (auto& [pitch, chunk] : sound.pitched)
                Mix_FreeChunk(chunk.chunk);
            if (sound.chunk)
                Mix_FreeChunk(sound.chunk);
            if (sound.music)
                Mix_FreeMusic(sound.music);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The mixer converts the file to the output format as it loads, which is why `Length` and
    // `ChunkAt` can calculate with the device's own rate and channel count.
    SoundId Load(const std::string& path) override {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            Log::Error("Cannot read sound {}: {}", path, Mix_GetError());
            return 0;
        }
        sounds.push_back({chunk, nullptr, {}});
        // The id is the index plus one, which keeps 0 free for "no sound". Sounds are never
        // removed, so an id stays good for the life of the back end.
        return static_cast<SoundId>(sounds.size());
    }

    // SDL_mixer's music decodes as it mixes; it has one such stream.
    SoundId LoadStream(const std::string& path) override {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) {
            Log::Error("Cannot read sound {}: {}", path, Mix_GetError());
            return 0;
        }
        sounds.push_back({nullptr, music, {}});
        return static_cast<SoundId>(sounds.size());
    }

    std::optional<double> Length(SoundId sound) const override {
        if (!Valid(sound))
            return std::nullopt;
        if (Mix_Music* music = sounds[sound - 1].music) {
            // A negative duration is the mixer's way of saying it does not know.
            const double seconds = Mix_MusicDuration(music);
            return seconds >= 0 ? std::optional<double>(seconds) : std::nullopt;
        }
        // At 44100 Hz, two channels and 16 bits a second takes 176400 bytes, so a chunk of 352800
        // bytes lasts 2 seconds.
        return double(sounds[sound - 1].chunk->alen) / BytesPerSecond();
    }

    VoiceId Play(SoundId sound, float volume, float pitch, bool loop) override {
        if (!Valid(sound))
            return 0;
        if (Mix_Music* music = sounds[sound - 1].music) {
            if (Mix_PlayMusic(music, loop ? -1 : 0) != 0)
                return 0;
            Mix_VolumeMusic(MixVolume(volume));
            // Raising the generation makes the id of the stream played before this one stale, so
            // late calls for that voice cannot touch the new track.
            return VoiceId(++streamGeneration) << 8 | VoiceId(kStreamSlot);
        }
        Mix_Chunk* chunk = ChunkAt(sounds[sound - 1], pitch);
        // Channel -1 asks for any free channel, and a loop count of -1 repeats without end.
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            // Every channel is busy: the oldest voice that does not loop gives way.
            const int oldest = OldestOneShot();
            // When all channels hold looping voices, the new sound is dropped rather than cutting
            // one of them off.
            if (oldest < 0)
                return 0;
            Mix_HaltChannel(oldest);
            channel = Mix_PlayChannel(oldest, chunk, loop ? -1 : 0);
            if (channel < 0)
                return 0;
        }
        // The mixer keeps a channel's volume from one sound to the next, so it has to be set at
        // every start.
        Mix_Volume(channel, MixVolume(volume));
        Slot& slot = slots[channel];
        ++slot.generation;
        slot.loop = loop;
        slot.started = ++startCount;
        // The generation sits above the low byte and the channel in it: generation 3 on channel 5
        // gives 3 * 256 + 5 = 773. Generations start at 1, so even channel 0 never yields the id
        // 0.
        return VoiceId(slot.generation) << 8 | VoiceId(channel);
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (IsStream(voice))
            Mix_VolumeMusic(MixVolume(volume));
        else if (const int channel = ChannelOf(voice); channel >= 0)
            Mix_Volume(channel, MixVolume(volume));
    }

    void Stop(VoiceId voice) override {
        if (IsStream(voice))
            Mix_HaltMusic();
        else if (const int channel = ChannelOf(voice); channel >= 0)
            Mix_HaltChannel(channel);
    }

    bool IsPlaying(VoiceId voice) const override { return IsStream(voice) || ChannelOf(voice) >= 0; }

    void Pause(VoiceId voice) override {
        if (IsStream(voice))
            Mix_PauseMusic();
        else if (const int channel = ChannelOf(voice); channel >= 0)
            Mix_Pause(channel);
    }

    void Resume(VoiceId voice) override {
        if (IsStream(voice))
            Mix_ResumeMusic();
        else if (const int channel = ChannelOf(voice); channel >= 0)
            Mix_Resume(channel);
    }

private:
    struct Pitched {
        std::vector<Uint8> samples;  // owned here: a chunk made over outside memory does not free it
        Mix_Chunk* chunk = nullptr;
    };
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;      // instead of the chunk, for a streamed sound
        std::map<int, Pitched> pitched;  // by pitch in hundredths
    };
    // What is known of the latest voice on one channel. `generation` tells it from earlier voices
    // there, and `started` orders voices by age.
    struct Slot {
        std::uint64_t generation = 0;
        std::uint64_t started = 0;
        bool loop = false;
    };

    bool Valid(SoundId sound) const { return sound > 0 && sound <= sounds.size(); }

    double BytesPerSecond() const { return double(frequency) * outputChannels * (SDL_AUDIO_BITSIZE(format) / 8); }

    // Whether the voice is the stream that sounds now: its own, not one started after it, and not ended.
    bool IsStream(VoiceId voice) const {
        return voice != 0 && (voice & 0xff) == kStreamSlot && voice >> 8 == streamGeneration && Mix_PlayingMusic();
    }

    // The channel a voice still plays on, or -1 once it has ended or its channel went to another voice.
    int ChannelOf(VoiceId voice) const {
        const int channel = int(voice & 0xff);
        // The range check comes before the slot is read and also turns away stream ids, whose low
        // byte is 255.
        if (voice == 0 || channel >= kChannels || slots[channel].generation != voice >> 8)
            return -1;
        // The mixer counts a paused channel as playing, so a paused voice keeps its channel and
        // can be resumed.
        return Mix_Playing(channel) ? channel : -1;
    }

    // Does not ask whether a channel is still sounding; `Play` calls it only when all of them are
    // busy. Returns -1 when every voice loops.
    int OldestOneShot() const {
        int oldest = -1;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (!slots[channel].loop && (oldest < 0 || slots[channel].started < slots[oldest].started))
                oldest = channel;
        }
        return oldest;
    }

    // SDL_mixer has no pitch of its own, so a pitched sound is a resampled copy, kept for the next time.
    // Pitches are rounded to hundredths and kept within two octaves.
    Mix_Chunk* ChunkAt(Sound& sound, float pitch) {
        // A pitch that is not finite counts as 1. The key runs from 25 to 400, so 1.234 and 1.23
        // share the copy under 123.
        const int key =
            static_cast<int>(std::lround(std::clamp(std::isfinite(pitch) ? pitch : 1.0f, 0.25f, 4.0f) * 100));
        // The resampling below reads 16-bit samples, so with any other output format the sound
        // plays at its normal pitch.
        if (key == 100 || format != AUDIO_S16SYS)
            return sound.chunk;
        Pitched& entry = sound.pitched[key];
        if (entry.chunk)
            return entry.chunk;
        const double step = key / 100.0;
        const auto* in = reinterpret_cast<const Sint16*>(sound.chunk->abuf);
        const std::size_t frames = sound.chunk->alen / (sizeof(Sint16) * outputChannels);
        // Four frames at pitch 1.5 give 3 / 1.5 + 1 = 3 output frames, read at positions 0, 1.5
        // and 3. An empty sound gives none, so the loop with its `frames - 1` is not entered.
        const std::size_t outFrames = frames > 1 ? static_cast<std::size_t>((frames - 1) / step) + 1 : frames;
        entry.samples.resize(outFrames * outputChannels * sizeof(Sint16));
        auto* out = reinterpret_cast<Sint16*>(entry.samples.data());
        for (std::size_t i = 0; i < outFrames; ++i) {
            const double at = i * step;
            const std::size_t a = std::min(static_cast<std::size_t>(at), frames - 1);
            // Past the last frame there is nothing to blend with, so the last frame is used for
            // both.
            const std::size_t b = std::min(a + 1, frames - 1);
            const double t = at - double(a);
            for (int c = 0; c < outputChannels; ++c) {
                // At position 1.5 this is half of frame 1 and half of frame 2. A weighted mean
                // lies between its two samples, so it cannot leave the 16-bit range.
                const double value = in[a * outputChannels + c] * (1 - t) + in[b * outputChannels + c] * t;
                out[i * outputChannels + c] = static_cast<Sint16>(std::lround(value));
            }
        }
        // The chunk points into `samples` without copying, so the buffer must not be resized from
        // here on.
        entry.chunk = Mix_QuickLoad_RAW(entry.samples.data(), static_cast<Uint32>(entry.samples.size()));
        return entry.chunk ? entry.chunk : sound.chunk;
    }

    int frequency;
    Uint16 format;
    int outputChannels;
    std::vector<Sound> sounds;
    std::vector<Slot> slots;
    std::uint64_t startCount = 0;
    std::uint64_t streamGeneration = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenAudioDevice() {
    static bool warned = false;
    auto fail = [](const std::string& why) {
        if (!warned) {
            warned = true;
            Log::Warning("No sound device ({}); the game runs silent.", why);
        }
        return MakeSilentAudioBackend();
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(SDL_GetError());
    Mix_Init(MIX_INIT_OGG);  // OGG may still load without it; a file that cannot is reported when it is read
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Copied before the shutdown calls, which could replace the mixer's error text.
        std::string why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    // Has to match the size of `slots`, which is indexed by channel number.
    Mix_AllocateChannels(kChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may have been opened with other values than those asked for, and the length and
    // pitch calculations need the real ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::make_unique<DeviceAudioBackend>(frequency, format, channels);
}

}  // namespace engine
