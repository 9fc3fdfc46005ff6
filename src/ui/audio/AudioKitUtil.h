#pragma once

#include <string>
#include <vector>

#include "ui/audio/AudioKitItemInfo.h"

/// The UI's sound facade over the engine's audio: every sound that the framework and the screens
/// start goes through it, so that switching sound effects or music off silences every later start
/// of that kind. Without an engine audio nothing sounds and every query answers empty.
namespace Tavik::AudioKitUtil {

/// Sound effects on. The player's state sets it from the stored option.
inline bool useSFX = true;
/// Music on. The player's state sets it from the stored option.
inline bool useBGM = true;

/// A music item, while music is on: another track that plays is stopped at once and this one
/// starts, unless it already plays (it is not restarted). A sound item, while effects are on: it
/// starts. `volume` is the volume the item starts with.
void Play(const AudioKitItemInfo& info);
void Play(const AudioKitItemInfo& info, float volume);
/// A music item stops whatever music plays; a sound item stops that item; over `fadeOut` seconds.
void Stop(const AudioKitItemInfo& info, float fadeOut = 0);
void StopMusic(float fadeOut = 0);
/// Starts the sound item of that id while effects are on.
void PlaySFX(const std::string& name);

/// A sound item: whether it sounds; a music item: whether it is the music track.
bool IsPlaying(const AudioKitItemInfo& info);
bool IsPlaying(const std::string& itemId);
bool IsPlayingMusic();

/// Every sound and the music, without fade.
void Pause();
void Resume();

/// The categories of the sound index, in its order.
std::vector<std::string> GetCategoryNames();
/// The item ids of a category in order; empty for a category the index does not have.
std::vector<std::string> GetCategoryItemIds(const std::string& categoryName);
bool HasAudio(const std::string& categoryName, const std::string& itemId);

/// The volume of a category, 0 for one the index does not have.
float GetCategoryVolume(const std::string& categoryName);
void SetCategoryVolume(const std::string& categoryName, float volume);

}  // namespace Tavik::AudioKitUtil
