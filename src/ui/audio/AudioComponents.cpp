/*
 * Pairs each sound or vibration component class with the name it is registered under. The names
 * are plain strings, so renaming a class in C++ does not change the registered one.
 */
#include "ui/audio/AudioComponents.h"

#include "engine/core/ComponentTypes.h"
#include "ui/audio/AudioKitPlaySingle.h"
#include "ui/audio/AudioKitPlayUI.h"
#include "ui/audio/AudioKitVolumeChanger.h"
#include "ui/audio/UIScrollViewSFX.h"
#include "ui/audio/VibrationPlayUI.h"

namespace Tavik {

void RegisterAudioComponents(engine::ComponentTypes& types) {
    types.Add<AudioKitPlaySingle>("AudioKitPlaySingle");
    types.Add<AudioKitPlayUI>("AudioKitPlayUI");
    types.Add<UIScrollViewSFX>("UIScrollViewSFX");
    types.Add<AudioKitVolumeChanger>("AudioKitVolumeChanger");
    types.Add<VibrationPlayUI>("VibrationPlayUI");
}

}  // namespace Tavik
