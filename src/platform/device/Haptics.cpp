/*
 * Maps each kind of feedback to a strength and a length in milliseconds, which `Play` sends to the
 * hardware and records by name.
 */
#include "platform/device/Haptics.h"

#include "engine/core/Log.h"
#include "engine/input/Hardware.h"

namespace platform {

void DeviceHaptics::Vibrate() {
    Play("vibrate", 0.8f, 400);
}

void DeviceHaptics::Impact(ImpactStrength strength) {
    // Strength and length rise together, from 0.3 for 20 ms to 0.9 for 60 ms, so the steps differ
    // in both.
    switch (strength) {
        case ImpactStrength::Light: Play("impact light", 0.3f, 20); break;
        case ImpactStrength::Medium: Play("impact medium", 0.55f, 35); break;
        case ImpactStrength::Heavy: Play("impact heavy", 0.9f, 60); break;
    }
}

void DeviceHaptics::Selection() {
    Play("selection", 0.2f, 10);
}

void DeviceHaptics::Feedback(FeedbackKind kind) {
    switch (kind) {
        case FeedbackKind::Success: Play("feedback success", 0.5f, 80); break;
        case FeedbackKind::Warning: Play("feedback warning", 0.7f, 120); break;
        case FeedbackKind::Failure: Play("feedback failure", 0.9f, 160); break;
    }
}

void DeviceHaptics::Default() {
    Play("default", 0.6f, 50);
}

// Does not go through `Play`, since it stops a rumble instead of starting one, but is recorded all
// the same.
void DeviceHaptics::Cancel() {
    names.push_back("cancel");
    if (!engine::Hardware::StopRumble())
        engine::Log::Info("[Haptics] cancel (no haptic device)");
}

void DeviceHaptics::Play(std::string name, float strength, int milliseconds) {
    if (!engine::Hardware::Rumble(strength, milliseconds))
        engine::Log::Info("[Haptics] " + name + " (no haptic device)");
    // Comes last because the move empties `name`, which the log message still needs. The name is
    // kept even when nothing rumbled.
    names.push_back(std::move(name));
}

}  // namespace platform
