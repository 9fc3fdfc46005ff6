#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace Tavik {

/// Turns the accelerometer into a shake event: a sample whose difference from the low-pass
/// filtered acceleration reaches `shakeDetectionThreshold` raises `onShakeDetected`, after which
/// nothing is detected for `repeatDelay` seconds of game time.
class ShakeDetector : public engine::Component {
public:
    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 1.0f;
    float shakeDetectionThreshold = 2.0f;
    float repeatDelay = 1.4f;

    void Describe(engine::Fields& fields) override;

    /// The live detector; when none exists, one found among the loaded objects, else a new object
    /// "_ShakeDetector" carrying a new detector (it lives as long as the scene it is in).
    static ShakeDetector& instance();

    /// Subscription from any thread; raised on the main thread. Destroying the detector drops
    /// every subscriber.
    static void AddShakeListener(engine::Callback<> listener);
    static void RemoveShakeListener(const engine::Callback<>& listener);

    glm::vec3 lowPassValue{0};
    glm::vec3 acceleration{0};
    glm::vec3 deltaAcceleration{0};
    float fired = 0;

    std::string ToString() const;

protected:
    void Created() override;
    void Started() override;
    void Frame() override;
    void Destroyed() override;

private:
    static glm::vec3 Sample(const glm::vec3& fallback);
    float lowPassFilterFactor = 0;
    float detectionThreshold = 0;
};

}  // namespace Tavik
