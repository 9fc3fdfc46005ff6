/*
 * Keeps the one vibrator in a function-local static, built on first use; setting another replaces
 * it.
 */
#include "ui/audio/Haptics.h"

#include <utility>

namespace Tavik::Haptics {

namespace {

Vibrator& Slot() {
    static Vibrator vibrator;
    return vibrator;
}

}  // namespace

void SetVibrator(Vibrator vibrator) {
    Slot() = std::move(vibrator);
}

void Vibrate(HapticPattern pattern) {
    if (const Vibrator& vibrator = Slot())
        vibrator(pattern);
}

}  // namespace Tavik::Haptics
