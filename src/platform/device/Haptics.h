#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/PluginSlot.h"

namespace platform {

enum class ImpactStrength { Light, Medium, Heavy };
enum class FeedbackKind { Success, Warning, Failure };

/// The haptics plug-in: one call plays one pattern at once.
class Haptics : public PluginSlot<Haptics> {
public:
    virtual ~Haptics() = default;
    /// The plain vibration.
    virtual void Vibrate() = 0;
    virtual void Impact(ImpactStrength strength) = 0;
    /// The light tick of a selection change.
    virtual void Selection() = 0;
    virtual void Feedback(FeedbackKind kind) = 0;
    /// The plug-in's default pattern.
    virtual void Default() = 0;
    /// Stops any running vibration.
    virtual void Cancel() = 0;
};

/// Haptics through the machine's force-feedback device where it has one; otherwise each pattern is
/// written to the log at information level. `played()` keeps the name of every pattern asked for
/// ("vibrate", "impact light", "selection", "feedback success", "default", "cancel").
class DeviceHaptics : public Haptics {
public:
    void Vibrate() override;
    void Impact(ImpactStrength strength) override;
    void Selection() override;
    void Feedback(FeedbackKind kind) override;
    void Default() override;
    void Cancel() override;

    const std::vector<std::string>& played() const { return names; }

private:
    void Play(std::string name, float strength, int milliseconds);
    std::vector<std::string> names;
};

}  // namespace platform
