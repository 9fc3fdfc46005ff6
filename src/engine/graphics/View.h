#pragma once

#include <cstdint>
#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/graphics/ColorBytes.h"
#include "engine/graphics/Rect.h"

namespace engine::gfx {

class RenderTexture;

enum class ClearMode {
    Color,    ///< fill the camera's rectangle with `background` first
    Nothing,  ///< draw over what earlier cameras left
};

/// What one camera sees and where it draws it, as plain data. A camera looks along its own +Z
/// axis with +Y up and +X to the right, so with no rotation it looks into the screen and a
/// larger z is farther away. Its transform must not scale.
///
/// The conversions follow three spaces: world points; viewport points, (0, 0) at the bottom-left
/// and (1, 1) at the top-right of the camera's rectangle; and screen points, in pixels of the
/// target from its bottom-left corner. In the last two, z is the distance in world units in front
/// of the camera; a point behind it converts to nonsense, as it must.
struct View {
    glm::mat4 cameraToWorld{1.0f};
    bool orthographic = true;
    float orthographicSize = 5;  ///< half the height seen, in world units
    float fieldOfView = 60;      ///< vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    Rect viewport{0, 0, 1, 1};                ///< the part of the target it draws on, in fractions of the target
    float depth = 0;                          ///< cameras with smaller depth draw first
    std::uint32_t cullingMask = 0xFFFFFFFFu;  ///< bit n set: objects of layer n are drawn
    ClearMode clear = ClearMode::Color;
    Color background = Color::Black();
    /// Draws into this texture rather than the screen.
    std::shared_ptr<RenderTexture> target;
    /// The target's size in pixels: the screen's (the letterboxed design area), or the texture's.
    /// `Graphics::Render` keeps it up to date; set it yourself to convert points without drawing.
    glm::ivec2 targetSize{0, 0};

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    /// The camera's rectangle on its target, in pixels.
    Rect pixelRect() const;
    /// Width over height of the camera's rectangle; 1 while the target has no size.
    float aspect() const;

    glm::vec3 position() const { return glm::vec3(cameraToWorld[3]); }
    glm::vec3 forward() const { return glm::vec3(cameraToWorld[2]); }

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewportPoint) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screenPoint) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewportPoint) const;
};

}  // namespace engine::gfx
