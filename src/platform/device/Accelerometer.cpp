/*
 * The hardware is asked on every call, so real readings take over as soon as there are any; `told`
 * limits just the log message.
 */
#include "platform/device/Accelerometer.h"

#include "engine/core/Log.h"
#include "engine/input/Hardware.h"

namespace platform {

glm::vec3 DeviceAccelerometer::Acceleration() {
    if (auto reading = engine::Hardware::Acceleration())
        return *reading;
    if (!told) {
        told = true;
        engine::Log::Info("[Accelerometer] no accelerometer: the device reads as lying still");
    }
    return {0, 0, -1};
}

}  // namespace platform
