/*
 * Plays named sounds through a backend and keeps a list of voices for those it has started. Sounds
 * and categories are only appended, so voices and lookups refer to them by index. Effects and
 * music both begin in Start; Step then moves the fades once a frame, and Prune drops voices that
 * the backend has finished. The volume sent to the backend is worked out in Loudness, from master
 * down to the single voice. A sound index has to be loaded before a name can be played.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/content/Resources.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Clamps to 0..1; NaN becomes 0.
float Unit(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

// Rejects where Unit would clamp; NaN fails both comparisons and is refused too.
bool InUnitRange(float volume) {
    return volume >= 0 && volume <= 1;
}

Audio* current = nullptr;

}  // namespace

// Throws before `current` is touched, so a failed second construction leaves the first instance
// registered.
Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend(std::move(backend)) {
    if (current)
        throw std::logic_error("a second Audio while one exists");
    current = this;
}

Audio::~Audio() {
    // Voices are stopped while the backend still exists; members are destroyed only after this
    // body.
    StopAll();
    current = nullptr;
}

Audio& Audio::Get() {
    if (!current)
        throw std::logic_error("no Audio exists");
    return *current;
}

bool Audio::Exists() {
    return current != nullptr;
}

void Audio::Attach(Engine& engine) {
    // Unscaled time keeps fades running at normal speed when the game is slowed or its time scale
    // is 0.
    engine.AddStage(Stage::Animation, Callback<>(this, [this] { Step(Time::unscaledDeltaTime()); }));
}

// May be called more than once, each index adding to the last. Sound names must be unique across
// categories, not just within one, because playing looks them up by name alone.
void Audio::Load(const SoundIndex& index, const std::filesystem::path& folder) {
    auto fail = [](const std::string& origin, const std::string& what) {
        throw ContentError(origin.empty() ? what : origin + ": " + what);
    };
    // Check everything before adding anything, so a failed load leaves the sounds as they were.
    std::set<std::string> names;
    for (const Category& category : categories)
        names.insert(category.name);
    std::set<std::string> itemNames;
    for (const auto& [name, at] : itemByName)
        itemNames.insert(name);
    for (const SoundCategory& category : index.categories) {
        if (category.name.empty() || !names.insert(category.name).second)
            fail(category.origin, "sound category '" + category.name + "' is empty or named twice");
        if (!InUnitRange(category.volume))
            fail(category.origin, "volume of sound category '" + category.name + "' is not between 0 and 1");
        for (const SoundItem& item : category.items) {
            if (item.name.empty() || !itemNames.insert(item.name).second)
                fail(item.origin, "sound '" + item.name + "' is empty or named twice");
            if (!InUnitRange(item.volume))
                fail(item.origin, "volume of sound '" + item.name + "' is not between 0 and 1");
            if (!std::filesystem::is_regular_file(folder / item.file))
                fail(item.origin, "sound file '" + item.file + "' of '" + item.name + "' not found");
        }
    }
    for (const SoundCategory& category : index.categories) {
        Category& added = categories.emplace_back(Category{category.name, category.volume, {}});
        for (const SoundItem& item : category.items) {
            SoundItem info = item;
            info.file = (folder / item.file).string();
            // The index is taken before the push: with 5 sounds already held, the first new one is
            // recorded as 5.
            added.items.push_back(items.size());
            itemByName[item.name] = items.size();
            items.push_back(Item{std::move(info), categories.size() - 1});
        }
    }
}

void Audio::LoadIndex(std::string_view name) {
    SoundIndex index;
    const std::string file = "settings/" + std::string(name) + ".yaml";
    if (!Resources::ReadSettings(name, index))
        throw ContentError(file + ": the sound index is missing");
    for (SoundCategory& category : index.categories) {
        category.origin = file;
        for (SoundItem& item : category.items)
            item.origin = file;
    }
    Load(index, Resources::root());
    // The check accepts any name while no Audio exists. It goes through Get rather than capturing
    // `this`, so it holds no pointer to this object.
    Resources::SetAssetCheck("sound", [](const std::string& item) { return !Exists() || Get().HasItem(item); });
}

std::vector<std::string> Audio::CategoryNames() const {
    std::vector<std::string> names;
    for (const Category& category : categories)
        names.push_back(category.name);
    return names;
}

std::vector<std::string> Audio::CategoryItems(const std::string& category) const {
    const Category* found = FindCategory(category);
    if (!found)
        throw std::out_of_range("no sound category '" + category + "'");
    std::vector<std::string> names;
    for (std::size_t item : found->items)
        names.push_back(items[item].info.name);
    return names;
}

bool Audio::HasItem(const std::string& category, const std::string& item) const {
    const Item* found = Find(item);
    return found && categories[found->category].name == category;
}

bool Audio::HasItem(const std::string& item) const {
    return Find(item) != nullptr;
}

float Audio::categoryVolume(const std::string& category) const {
    const Category* found = FindCategory(category);
    if (!found) {
        WarnUnknown("sound category", category);
        return 0;
    }
    return found->volume;
}

void Audio::setCategoryVolume(const std::string& category, float volume) {
    // The lookup is const, but it points into this object's own list, which may be changed here.
    auto* found = const_cast<Category*>(FindCategory(category));
    if (!found) {
        WarnUnknown("sound category", category);
        return;
    }
    found->volume = Unit(volume);
    ApplyVolumes();
}

void Audio::setMasterVolume(float volume) {
    master = Unit(volume);
    ApplyVolumes();
}

void Audio::Play(const std::string& item, float volume, float pitch, bool loop) {
    const Item* found = Find(item);
    if (!found) {
        WarnUnknown("sound", item);
        return;
    }
    // Sounds asked for during a pause are dropped, not queued for Resume.
    if (isPaused)
        return;
    // `found` points into `items`, so the subtraction gives its index.
    Start(static_cast<std::size_t>(found - items.data()), volume, pitch, loop, 1);
}

// Loads the sound whole, as Play would. Music started later from the same item then uses this copy
// instead of opening a stream.
void Audio::Preload(const std::string& item) {
    const Item* found = Find(item);
    if (!found) {
        WarnUnknown("sound", item);
        return;
    }
    SoundOf(static_cast<std::size_t>(found - items.data()));
}

bool Audio::IsLoaded(const std::string& item) const {
    const Item* found = Find(item);
    return found && (found->loaded || found->streamLoaded);
}

void Audio::Stop(const std::string& item, float fadeOut) {
    const Item* found = Find(item);
    if (!found) {
        WarnUnknown("sound", item);
        return;
    }
    const std::size_t at = static_cast<std::size_t>(found - items.data());
    // Music is forgotten at once, even while its voice still fades out, so PlayMusic can start the
    // same item again during the fade.
    if (musicItem == item) {
        musicItem.reset();
        musicVoice = 0;
    }
    for (Voice& voice : voices) {
        if (voice.item == at)
            FadeTo(voice, 0, fadeOut, true);
    }
    Prune();
}

bool Audio::IsPlaying(const std::string& item) const {
    const Item* found = Find(item);
    if (!found)
        return false;
    const std::size_t at = static_cast<std::size_t>(found - items.data());
    // The list may still hold voices that ended since the last Prune, so the backend is asked as
    // well.
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& voice) { return voice.item == at && backend->IsPlaying(voice.id); });
}

// Cross-fades: the old music fades out over the same time as the new fades in. Asking for the item
// already playing changes nothing, not even its volume. If the new music can't start, the old one
// is stopped all the same.
void Audio::PlayMusic(const std::string& item, float fade, float volume) {
    const Item* found = Find(item);
    if (!found) {
        WarnUnknown("sound", item);
        return;
    }
    if (musicItem == item)
        return;
    StopMusic(fade);
    const AudioBackend::VoiceId voice =
        Start(static_cast<std::size_t>(found - items.data()), volume, 1, true, fade > 0 ? 0.0f : 1.0f, true);
    if (voice == 0)
        return;
    // Start appends its voice last, so `back()` is the new one.
    if (fade > 0)
        FadeTo(voices.back(), 1, fade, false);
    musicVoice = voice;
    musicItem = item;
}

void Audio::StopMusic(float fadeOut) {
    if (!musicItem)
        return;
    for (Voice& voice : voices) {
        if (voice.id == musicVoice)
            FadeTo(voice, 0, fadeOut, true);
    }
    musicItem.reset();
    musicVoice = 0;
    Prune();
}

// Fades freeze as well, since Step returns early while paused.
void Audio::Pause() {
    if (isPaused)
        return;
    isPaused = true;
    for (const Voice& voice : voices)
        backend->Pause(voice.id);
}

void Audio::Resume() {
    if (!isPaused)
        return;
    isPaused = false;
    for (const Voice& voice : voices)
        backend->Resume(voice.id);
}

void Audio::StopAll() {
    for (const Voice& voice : voices)
        backend->Stop(voice.id);
    voices.clear();
    musicItem.reset();
    musicVoice = 0;
}

void Audio::Step(double seconds) {
    // Written as a negation so that NaN is turned away along with negative steps.
    if (isPaused || !(seconds >= 0))
        return;
    backend->Advance(seconds);
    // Sounds started between two steps share a frame number, which Start uses to find equal sounds
    // begun together.
    ++frame;
    for (Voice& voice : voices) {
        if (voice.duration <= 0)
            continue;
        // Fade lengths come in as floats and steps as doubles: a microsecond short counts as done.
        voice.elapsed = voice.elapsed + seconds + 1e-6 >= voice.duration ? voice.duration : voice.elapsed + seconds;
        // Half a second into a 2 second fade from 1 to 0, t is 0.25 and the level 0.75.
        const double t = voice.elapsed / voice.duration;
        voice.level = static_cast<float>(voice.from + (voice.to - voice.from) * t);
        if (voice.elapsed >= voice.duration) {
            voice.duration = 0;
            if (voice.stopAtEnd) {
                backend->Stop(voice.id);
                // The stopped voice needs no volume; Prune removes it after the loop, as erasing
                // here would upset the iteration.
                continue;
            }
        }
        backend->SetVolume(voice.id, Loudness(voice));
    }
    Prune();
}

const Audio::Item* Audio::Find(const std::string& item) const {
    const auto it = itemByName.find(item);
    return it == itemByName.end() ? nullptr : &items[it->second];
}

const Audio::Category* Audio::FindCategory(const std::string& category) const {
    const auto it =
        std::find_if(categories.begin(), categories.end(), [&](const Category& each) { return each.name == category; });
    return it == categories.end() ? nullptr : &*it;
}

void Audio::WarnUnknown(const std::string& what, const std::string& name) const {
    // Warns once per kind and name, so a bad name used every frame doesn't flood the log. A
    // category and a sound of the same name are warned about separately.
    if (warned.insert(what + '\n' + name).second)
        Log::Warning("No {} named '{}'", what, name);
}

AudioBackend::SoundId Audio::SoundOf(std::size_t item) {
    Item& entry = items[item];
    if (!entry.loaded) {
        entry.loaded = true;  // a file that fails is reported once, not at every play
        entry.sound = backend->Load(entry.info.file);
    }
    return entry.sound;
}

AudioBackend::SoundId Audio::StreamOf(std::size_t item) {
    Item& entry = items[item];
    if (entry.loaded)  // already decoded whole: nothing to save
        return entry.sound;
    if (!entry.streamLoaded) {
        entry.streamLoaded = true;
        entry.stream = backend->LoadStream(entry.info.file);
    }
    return entry.stream;
}

// Returns 0 when the sound can't be loaded or played, and then adds no voice. `level` is the fade
// level to begin at: 0 for music about to fade in, otherwise 1.
AudioBackend::VoiceId Audio::Start(std::size_t item, float volume, float pitch, bool loop, float level, bool music) {
    // Not a limit on voices: it clears out finished ones when many start between steps, or during
    // a pause, when Step doesn't prune.
    if (voices.size() >= 64)
        Prune();
    const AudioBackend::SoundId sound = music ? StreamOf(item) : SoundOf(item);
    if (sound == 0)
        return 0;
    Voice voice{0, item, Unit(volume), level, level, level};
    voice.pitch = pitch;
    voice.frame = frame;
    voice.loop = loop;
    auto twin = [&](const Voice& other) {
        return !loop && !other.loop && other.item == item && other.frame == frame && other.pitch == pitch;
    };
    const auto twins = std::count_if(voices.begin(), voices.end(), twin);
    // Equal sounds started in one frame would add up to a louder one, so they split the volume.
    // The new voice is not in the list yet, hence the + 1: a third twin gets 1/3, and the two
    // before it drop from 1/2 to 1/3.
    voice.share = 1.0f / static_cast<float>(twins + 1);
    // While paused a voice starts mute and is paused before it may be heard.
    const AudioBackend::VoiceId id = backend->Play(sound, isPaused ? 0.0f : Loudness(voice), pitch, loop);
    if (id == 0)
        return 0;
    voice.id = id;
    if (twins > 0) {
        for (Voice& other : voices) {
            if (twin(other)) {
                other.share = voice.share;
                backend->SetVolume(other.id, Loudness(other));
            }
        }
    }
    // Only music gets here, as Play returns early when paused. The real volume is set now because
    // Step sets it only for fading voices; without this, music started with no fade would stay
    // mute after Resume.
    if (isPaused) {
        backend->Pause(id);
        backend->SetVolume(id, Loudness(voice));
    }
    voices.push_back(voice);
    return id;
}

// With master 0.5, category 0.8, fade level 0.5 and the other factors 1, the result is 0.2.
float Audio::Loudness(const Voice& voice) const {
    const Item& item = items[voice.item];
    return Unit(master * categories[item.category].volume * item.info.volume * voice.volume * voice.level *
                voice.share);
}

// A fade begins at the current level, so one that interrupts another doesn't jump. A zero,
// negative or NaN duration takes effect at once. The list itself is left alone, so callers can
// loop over it and prune afterwards.
void Audio::FadeTo(Voice& voice, float to, double duration, bool stopAtEnd) {
    if (!(duration > 0)) {
        voice.level = to;
        voice.duration = 0;
        if (stopAtEnd)
            backend->Stop(voice.id);
        else
            backend->SetVolume(voice.id, Loudness(voice));
        return;
    }
    voice.from = voice.level;
    voice.to = to;
    voice.elapsed = 0;
    voice.duration = duration;
    voice.stopAtEnd = stopAtEnd;
}

void Audio::ApplyVolumes() {
    for (const Voice& voice : voices)
        backend->SetVolume(voice.id, Loudness(voice));
}

// A paused voice has to count as playing for the backend, or a Stop during a pause would drop it
// here and Resume would miss it.
void Audio::Prune() {
    std::erase_if(voices, [&](const Voice& voice) { return !backend->IsPlaying(voice.id); });
    // Music that ended by itself is forgotten, or PlayMusic would take the same item for still
    // playing and do nothing.
    if (musicVoice != 0 && !backend->IsPlaying(musicVoice)) {
        musicVoice = 0;
        musicItem.reset();
    }
}

}  // namespace engine
