/*
 * Forwards an object's sound requests to the one `Audio`, by item name; the component keeps no
 * voice id. So `Stop` and `isPlaying` concern every voice of that item, including those another
 * object started.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Fields.h"

namespace engine {

void AudioSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Field("item", AssetSlot{"sound", &item, [] { return true; }});
    fields("playOnCreate", playOnCreate)("volume", volume)("loop", loop);
}

void AudioSource::Play() {
    // `Audio::Get` throws when there is no `Audio`, so `Exists` has to be asked first.
    if (!item.empty() && Audio::Exists())
        Audio::Get().Play(item, volume, 1, loop);
}

void AudioSource::Stop() {
    if (!item.empty() && Audio::Exists())
        Audio::Get().Stop(item);
}

bool AudioSource::isPlaying() const {
    return !item.empty() && Audio::Exists() && Audio::Get().IsPlaying(item);
}

void AudioSource::Preload() {
    if (!item.empty() && Audio::Exists())
        Audio::Get().Preload(item);
}

void AudioSource::Enabled() {
    if (playOnCreate)
        Play();
}

// A sound that does not loop is left to finish by itself.
void AudioSource::Destroyed() {
    // A looping sound must not outlive the object that plays it.
    if (loop)
        Stop();
}

void RegisterAudioComponents(ComponentTypes& types) {
    types.Add<AudioSource>("AudioSource");
}

}  // namespace engine
