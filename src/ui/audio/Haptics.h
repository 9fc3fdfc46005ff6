#pragma once

#include <functional>

namespace Tavik {

/// The haptic patterns that the UI's vibration triggers play, as content stores them. The numbers
/// are those of the device service's vibration styles, so the program hands them on unchanged.
enum class HapticPattern {
    DEFAULT = 0,
    VIBRATE = 1,
    LIGHT = 2,
    MEDIUM = 3,
    HEAVY = 4,
    SELECTION = 5,
    SUCCESS = 6,
    WARNING = 7,
    FAILURE = 8,
};

/// Where the UI's vibrations go. The program connects it to the device service, which plays the
/// pattern at once, or nothing while the player has vibration switched off. Unconnected, nothing
/// is felt.
namespace Haptics {

using Vibrator = std::function<void(HapticPattern)>;
void SetVibrator(Vibrator vibrator);
void Vibrate(HapticPattern pattern = HapticPattern::DEFAULT);

}  // namespace Haptics
}  // namespace Tavik
