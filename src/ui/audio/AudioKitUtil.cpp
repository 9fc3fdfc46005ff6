/*
 * Forwards the UI's sound requests to the engine's audio, which each call looks up afresh through
 * Sound. The useSFX and useBGM switches are tested only where something starts, so stopping,
 * pausing and volume changes work with either one off. Music is a single track, so starting it
 * first compares the item with the current one.
 */
#include "ui/audio/AudioKitUtil.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace Tavik::AudioKitUtil {

namespace {

engine::Audio* Sound() {
    return engine::Audio::Exists() ? &engine::Audio::Get() : nullptr;
}

}  // namespace

void Play(const AudioKitItemInfo& info) {
    Play(info, 1);
}

void Play(const AudioKitItemInfo& info, float volume) {
    engine::Audio* audio = Sound();
    if (!audio)
        return;
    if (!info.isMusic) {
        if (useSFX)
            audio->Play(info.itemId, volume);
        return;
    }
    if (!useBGM)
        return;
    // While A plays, a request for B stops A without a fade and then starts B. A request for A
    // fails both tests, so the track runs on and the volume passed in is not applied.
    if (IsPlayingMusic() && !IsPlaying(info))
        audio->StopMusic(0);
    if (!IsPlaying(info))
        audio->PlayMusic(info.itemId, 0, volume);
}

void Stop(const AudioKitItemInfo& info, float fadeOut) {
    engine::Audio* audio = Sound();
    if (!audio)
        return;
    // The music branch does not look at itemId: stopping item B also ends track A.
    if (info.isMusic)
        audio->StopMusic(fadeOut);
    else
        audio->Stop(info.itemId, fadeOut);
}

void StopMusic(float fadeOut) {
    if (engine::Audio* audio = Sound())
        audio->StopMusic(fadeOut);
}

void PlaySFX(const std::string& name) {
    engine::Audio* audio = Sound();
    if (audio && useSFX)
        audio->Play(name);
}

bool IsPlaying(const AudioKitItemInfo& info) {
    engine::Audio* audio = Sound();
    if (!audio)
        return false;
    if (!info.isMusic)
        return audio->IsPlaying(info.itemId);
    // The track is optional, so it is tested for a value before it is dereferenced.
    return audio->music() && *audio->music() == info.itemId;
}

bool IsPlaying(const std::string& itemId) {
    engine::Audio* audio = Sound();
    return audio && audio->IsPlaying(itemId);
}

bool IsPlayingMusic() {
    engine::Audio* audio = Sound();
    return audio && audio->music().has_value();
}

void Pause() {
    if (engine::Audio* audio = Sound())
        audio->Pause();
}

void Resume() {
    if (engine::Audio* audio = Sound())
        audio->Resume();
}

std::vector<std::string> GetCategoryNames() {
    engine::Audio* audio = Sound();
    return audio ? audio->CategoryNames() : std::vector<std::string>{};
}

std::vector<std::string> GetCategoryItemIds(const std::string& categoryName) {
    const std::vector<std::string> names = GetCategoryNames();
    // An unknown category returns here and never reaches the engine.
    if (std::find(names.begin(), names.end(), categoryName) == names.end())
        return {};
    // Sound needs no null test: without an audio the name list is empty, and the search above has
    // already returned.
    return Sound()->CategoryItems(categoryName);
}

bool HasAudio(const std::string& categoryName, const std::string& itemId) {
    const std::vector<std::string> ids = GetCategoryItemIds(categoryName);
    return std::find(ids.begin(), ids.end(), itemId) != ids.end();
}

float GetCategoryVolume(const std::string& categoryName) {
    engine::Audio* audio = Sound();
    // Without an audio the answer is 0, which AudioKitVolumeChanger takes for a silenced category
    // and leaves alone.
    return audio ? audio->categoryVolume(categoryName) : 0.0f;
}

void SetCategoryVolume(const std::string& categoryName, float volume) {
    if (engine::Audio* audio = Sound())
        audio->setCategoryVolume(categoryName, volume);
}

}  // namespace Tavik::AudioKitUtil
