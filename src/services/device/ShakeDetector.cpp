#include "services/device/ShakeDetector.h"

#include <mutex>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "platform/device/Accelerometer.h"

namespace Tavik {
namespace {

std::mutex listenersMutex;
engine::CallbackList<>& Listeners() {
    static engine::CallbackList<> listeners;
    return listeners;
}
ShakeDetector* live = nullptr;

std::string VectorText(const glm::vec3& v) {
    return engine::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z);
}

}  // namespace

void ShakeDetector::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("accelerometerUpdateInterval", accelerometerUpdateInterval)(
        "lowPassKernelWidthInSeconds", lowPassKernelWidthInSeconds)("shakeDetectionThreshold", shakeDetectionThreshold)(
        "repeatDelay", repeatDelay);
}

ShakeDetector& ShakeDetector::instance() {
    if (live && live->IsAlive())
        return *live;
    if (auto* found = engine::FindObjectOfType<ShakeDetector>(true)) {
        live = found;
        return *found;
    }
    auto& object = engine::Engine::Get().activeScene().CreateObject("_ShakeDetector");
    return object.AddComponent<ShakeDetector>();
}

void ShakeDetector::AddShakeListener(engine::Callback<> listener) {
    std::lock_guard lock(listenersMutex);
    Listeners().Add(std::move(listener));
}

void ShakeDetector::RemoveShakeListener(const engine::Callback<>& listener) {
    std::lock_guard lock(listenersMutex);
    Listeners().Remove(listener);
}

std::string ShakeDetector::ToString() const {
    return "[ShakeDetector]\n  lowPassValue=" + VectorText(lowPassValue) +
           "\n  deltaAcceleration=" + VectorText(deltaAcceleration);
}

glm::vec3 ShakeDetector::Sample(const glm::vec3& fallback) {
    const auto accelerometer = platform::Accelerometer::Installed();
    return accelerometer ? accelerometer->Acceleration() : fallback;
}

void ShakeDetector::Created() {
    live = this;
}

void ShakeDetector::Started() {
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    detectionThreshold = shakeDetectionThreshold * shakeDetectionThreshold;
    lowPassValue = Sample(glm::vec3(0));
    fired = 0;
}

void ShakeDetector::Frame() {
    if (fired > 0) {
        fired -= engine::Time::deltaTime();
        return;
    }
    acceleration = Sample(lowPassValue);
    lowPassValue = lowPassValue + (acceleration - lowPassValue) * lowPassFilterFactor;
    deltaAcceleration = acceleration - lowPassValue;
    if (glm::dot(deltaAcceleration, deltaAcceleration) >= detectionThreshold) {
        fired = repeatDelay;
        engine::CallbackList<> listeners;
        {
            std::lock_guard lock(listenersMutex);
            listeners = Listeners();
        }
        listeners.Invoke();
    }
}

void ShakeDetector::Destroyed() {
    if (live == this)
        live = nullptr;
    std::lock_guard lock(listenersMutex);
    Listeners().Clear();
}

}  // namespace Tavik
