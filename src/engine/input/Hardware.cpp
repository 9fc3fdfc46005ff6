/*
 * Opens the first haptic device and the first accelerometer through SDL on first use and serves
 * rumble and acceleration calls from those handles. Each opener keeps its handle and a `tried`
 * flag in function statics, so a failed attempt is final for the run. The public calls turn a null
 * handle into false or an empty optional.
 */
#include "engine/input/Hardware.h"

#include <SDL.h>

namespace engine::Hardware {
namespace {

SDL_Haptic* OpenHaptic() {
    static bool tried = false;
    static SDL_Haptic* haptic = nullptr;
    if (!tried) {
        tried = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            haptic = SDL_HapticOpen(0);
            if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
                SDL_HapticClose(haptic);
                haptic = nullptr;
            }
        }
    }
    return haptic;
}

SDL_Sensor* OpenAccelerometer() {
    static bool tried = false;
    static SDL_Sensor* sensor = nullptr;
    if (!tried) {
        tried = true;
        if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
            // A sensor that fails to open leaves `sensor` null, so the search goes on to the next
            // accelerometer.
            for (int i = 0; i < SDL_NumSensors() && !sensor; ++i)
                if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
                    sensor = SDL_SensorOpen(i);
        }
    }
    return sensor;
}

}  // namespace

bool Rumble(float strength, int milliseconds) {
    SDL_Haptic* haptic = OpenHaptic();
    if (!haptic)
        return false;
    const float clamped = strength < 0 ? 0 : strength > 1 ? 1 : strength;
    // Cast unchecked, -1 would become 4294967295, which SDL takes as an endless rumble; negative
    // times become 0 instead.
    return SDL_HapticRumblePlay(haptic, clamped, static_cast<Uint32>(milliseconds < 0 ? 0 : milliseconds)) == 0;
}

bool StopRumble() {
    SDL_Haptic* haptic = OpenHaptic();
    return haptic && SDL_HapticRumbleStop(haptic) == 0;
}

std::optional<glm::vec3> Acceleration() {
    SDL_Sensor* sensor = OpenAccelerometer();
    if (!sensor)
        return std::nullopt;
    SDL_SensorUpdate();
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(sensor, data, 3) != 0)
        return std::nullopt;
    // SDL reports m/s², so a reading of 9.80665 becomes 1.
    return glm::vec3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY;
}

}  // namespace engine::Hardware
