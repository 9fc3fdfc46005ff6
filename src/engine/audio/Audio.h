#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundIndex.h"
#include "engine/core/Tracked.h"

namespace engine {

class Engine;

/// The game's sound: named items in categories, each with a volume, under one master volume; sound
/// effects started by name; one music track that fades in, out and across; pause and resume of all of it.
///
/// A voice sounds at master × category × item × the volume it was started with × its fade. Volume
/// changes reach voices that are already playing. Fades run on the real time given to `Step`, so a slowed
/// game clock does not slow them, and they stand still while paused.
///
/// Names that are not in the index are warned about once each and otherwise ignored, so a missing sound
/// never stops the game. One exists at a time, made by the program (or a test) and found with `Get`.
/// Main thread only.
class Audio final : public Tracked {
public:
    /// Plays through `backend`: `OpenAudioDevice()` for the device (silent when there is none) or
    /// `MakeSilentAudioBackend()` for headless runs and tests.
    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// The one that exists; throws std::logic_error when none does.
    static Audio& Get();
    static bool Exists();

    /// Runs `Step` with the frame's real time in the engine's animation stage, until this is destroyed.
    void Attach(Engine& engine);

    /// Adds the categories and items of `index`, whose files are relative to `folder`. Throws
    /// ContentError naming the item's origin for a name used twice, a volume outside 0 to 1, or a file
    /// that does not exist, and then adds nothing. Sounds are decoded when first played.
    void Load(const SoundIndex& index, const std::filesystem::path& folder);
    /// Loads the settings asset `name` from the content folder. From then on content that names a
    /// sound ("sound" assets) must name one of these items.
    void LoadIndex(std::string_view name = "SoundIndex");

    /// Category names in the order they were loaded.
    std::vector<std::string> CategoryNames() const;
    /// Item names of a category in index order; throws std::out_of_range for an unknown category.
    std::vector<std::string> CategoryItems(const std::string& category) const;
    bool HasItem(const std::string& category, const std::string& item) const;
    bool HasItem(const std::string& item) const;

    /// 0 for an unknown category.
    float categoryVolume(const std::string& category) const;
    /// Volumes are clamped to 0..1.
    void setCategoryVolume(const std::string& category, float volume);
    void setMasterVolume(float volume);

    /// Starts a sound effect. `pitch` above 1 plays it faster and higher. While paused this does nothing:
    /// an effect belongs to its moment and must not burst out on resume. A looping one sounds until stopped.
    /// Copies of one effect at one pitch started in the same frame sound together as loud as one copy: in
    /// step with each other they would add up to a single copy made louder, soon past full scale.
    void Play(const std::string& item, float volume = 1, float pitch = 1, bool loop = false);
    /// Loads the item's sound data now instead of at its first play.
    void Preload(const std::string& item);
    /// Whether the item's sound data has been loaded.
    bool IsLoaded(const std::string& item) const;
    /// Stops every voice of the item (music included), fading over `fadeOut` seconds.
    void Stop(const std::string& item, float fadeOut = 0);
    /// Whether any voice of the item is sounding, one that is fading out included.
    bool IsPlaying(const std::string& item) const;

    /// Makes `item` the music track, looping. Another track that plays fades out over the same `fade` while
    /// this one fades in (a cross-fade; 0 switches at once). The track that already plays is left alone.
    /// Started while paused, the track waits for `Resume`. The track is read from its file as it plays
    /// where the back end can (`AudioBackend::LoadStream`); there a track that is still fading out ends
    /// when the next one starts.
    void PlayMusic(const std::string& item, float fade = 0, float volume = 1);
    /// Fades the music track out and ends it. It stops being the music track at once, so a new track may
    /// start while it fades.
    void StopMusic(float fadeOut = 0);
    /// The item of the music track, if there is one.
    const std::optional<std::string>& music() const { return musicItem; }

    void Pause();
    void Resume();
    bool paused() const { return isPaused; }
    /// Ends every voice at once.
    void StopAll();

    /// Advances fades and forgets finished voices. The frame loop calls it with real seconds.
    void Step(double seconds);

private:
    struct Category {
        std::string name;
        float volume = 1;
        std::vector<std::size_t> items;
    };
    struct Item {
        SoundItem info;
        std::size_t category = 0;
        AudioBackend::SoundId sound = 0;
        bool loaded = false;
        AudioBackend::SoundId stream = 0;  // the same file as music, read as it plays
        bool streamLoaded = false;
    };
    struct Voice {
        AudioBackend::VoiceId id = 0;
        std::size_t item = 0;
        float volume = 1;
        float level = 1;  // the fade's share of the volume
        float from = 1, to = 1;
        double elapsed = 0, duration = 0;
        bool stopAtEnd = false;
        float share = 1;  // one over the copies started with it in its frame (see Play)
        float pitch = 1;
        std::uint64_t frame = 0;
        bool loop = false;
    };

    const Item* Find(const std::string& item) const;
    const Category* FindCategory(const std::string& category) const;
    void WarnUnknown(const std::string& what, const std::string& name) const;
    AudioBackend::SoundId SoundOf(std::size_t item);
    AudioBackend::SoundId StreamOf(std::size_t item);
    AudioBackend::VoiceId Start(std::size_t item, float volume, float pitch, bool loop, float level,
                                bool music = false);
    float Loudness(const Voice& voice) const;
    void FadeTo(Voice& voice, float to, double duration, bool stopAtEnd);
    void ApplyVolumes();
    void Prune();

    std::unique_ptr<AudioBackend> backend;
    std::vector<Category> categories;
    std::vector<Item> items;
    std::unordered_map<std::string, std::size_t> itemByName;
    std::vector<Voice> voices;
    AudioBackend::VoiceId musicVoice = 0;
    std::optional<std::string> musicItem;
    float master = 1;
    std::uint64_t frame = 0;  // counts the calls of Step
    bool isPaused = false;
    mutable std::set<std::string> warned;
};

}  // namespace engine
