#pragma once

#include <atomic>

namespace Tavik {

/// Haptic patterns, stored in content as these numbers.
enum class VibrationStyle {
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

/// The haptics facade every screen calls.
namespace VibrationControl {

/// The player's vibration switch; the player's state sets it from the stored option.
inline std::atomic<bool> enabled{true};

/// Plays one pattern at once through the haptics plug-in, or nothing while `enabled` is false.
/// DEFAULT and any value outside the list play the plug-in's default pattern. Queues nothing,
/// reports no failure; without a plug-in installed nothing happens.
void Vibrate(VibrationStyle style = VibrationStyle::DEFAULT);
/// Stops a running vibration.
void Cancel();

}  // namespace VibrationControl
}  // namespace Tavik
