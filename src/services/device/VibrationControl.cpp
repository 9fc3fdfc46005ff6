#include "services/device/VibrationControl.h"

#include "platform/device/Haptics.h"

namespace Tavik::VibrationControl {

void Vibrate(VibrationStyle style) {
    if (!enabled)
        return;
    const auto haptics = platform::Haptics::Installed();
    if (!haptics)
        return;
    switch (style) {
        case VibrationStyle::VIBRATE: haptics->Vibrate(); break;
        case VibrationStyle::LIGHT: haptics->Impact(platform::ImpactStrength::Light); break;
        case VibrationStyle::MEDIUM: haptics->Impact(platform::ImpactStrength::Medium); break;
        case VibrationStyle::HEAVY: haptics->Impact(platform::ImpactStrength::Heavy); break;
        case VibrationStyle::SELECTION: haptics->Selection(); break;
        case VibrationStyle::SUCCESS: haptics->Feedback(platform::FeedbackKind::Success); break;
        case VibrationStyle::WARNING: haptics->Feedback(platform::FeedbackKind::Warning); break;
        case VibrationStyle::FAILURE: haptics->Feedback(platform::FeedbackKind::Failure); break;
        default: haptics->Default(); break;
    }
}

void Cancel() {
    if (const auto haptics = platform::Haptics::Installed())
        haptics->Cancel();
}

}  // namespace Tavik::VibrationControl
