/*
 * Sets the camera's orthographic size once, at creation, from the screen's shape.
 */
#include "game/field/CameraFieldOfViewModifier.h"

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"

float CameraFieldOfViewModifier::SizeFor(int width, int height, float current) const {
    if (width <= 0)
        return current;
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    // A 1080 by 2340 screen has ratio 2.1667, so the size becomes 5.417; size divided by ratio
    // stays at sizeRatio, which keeps the width constant. Exactly 16:9 keeps the current size.
    return ratio > 1.77778f ? ratio * sizeRatio : current;
}

void CameraFieldOfViewModifier::Created() {
    if (auto* camera = object().GetComponent<engine::Camera>())
        camera->orthographicSize = SizeFor(engine::Screen::width(), engine::Screen::height(), camera->orthographicSize);
}
