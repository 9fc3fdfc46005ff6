#pragma once

#include <glm/vec3.hpp>

#include "platform/device/PluginSlot.h"

namespace platform {

/// The device's acceleration, in units of standard gravity.
class Accelerometer : public PluginSlot<Accelerometer> {
public:
    virtual ~Accelerometer() = default;
    virtual glm::vec3 Acceleration() = 0;
};

/// The machine's accelerometer where it has one. Without one it reads a device lying still and flat,
/// (0, 0, -1), and says so once in the log.
class DeviceAccelerometer : public Accelerometer {
public:
    glm::vec3 Acceleration() override;

private:
    bool told = false;
};

/// An accelerometer whose reading is set by hand (tests, and the automatic player).
class SetAccelerometer : public Accelerometer {
public:
    glm::vec3 value{0, 0, -1};
    glm::vec3 Acceleration() override { return value; }
};

}  // namespace platform
