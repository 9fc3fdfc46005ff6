#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/graphics/CommandList.h"
#include "engine/graphics/View.h"

namespace engine {

/// A camera on a scene object: it draws the renderers of the layers in its culling mask, from its
/// object's position and rotation, looking along the object's +Z with +Y up. Cameras draw in order
/// of depth, smaller first; each clears its rectangle first unless told not to.
///
/// Points convert between three spaces (see `gfx::View`): world, viewport (0 to 1 over the camera's
/// rectangle) and screen (pixels of the screen or the target texture, from the bottom-left). In
/// the last two, z is the distance in front of the camera in world units.
class Camera : public Component {
public:
    enum class Clear { SolidColor = 0, Nothing = 1 };

    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;  ///< vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = -1;  ///< bit n set: layer n is drawn
    Clear clearFlags = Clear::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    /// Draws into this texture instead of the screen (set from code).
    std::shared_ptr<gfx::RenderTexture> targetTexture;

    ~Camera() override;
    void Describe(Fields& fields) override;

    /// The normalised rectangle of the screen (or texture) it draws on: x, y, width, height.
    const glm::vec4& rect() const { return viewportRect; }
    void setRect(const glm::vec4& rect) { viewportRect = rect; }
    /// The rectangle in pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    /// The camera as plain data for this frame, with its transform and target size filled in.
    gfx::View view() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const { return view().WorldToViewportPoint(world); }
    glm::vec3 ViewportToWorldPoint(const glm::vec3& p) const { return view().ViewportToWorldPoint(p); }
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const { return view().WorldToScreenPoint(world); }
    glm::vec3 ScreenToWorldPoint(const glm::vec3& p) const { return view().ScreenToWorldPoint(p); }
    glm::vec3 ScreenToViewportPoint(const glm::vec3& p) const { return view().ScreenToViewportPoint(p); }
    glm::vec3 ViewportToScreenPoint(const glm::vec3& p) const { return view().ViewportToScreenPoint(p); }

    /// Runs `list` at `event` of every frame this camera draws, after the lists added before it.
    /// A list added twice runs twice.
    void AddCommandList(gfx::CameraEvent event, std::shared_ptr<gfx::CommandList> list);
    /// Removes every entry of `list` at `event`.
    void RemoveCommandList(gfx::CameraEvent event, const std::shared_ptr<gfx::CommandList>& list);
    const std::vector<std::shared_ptr<gfx::CommandList>>& GetCommandLists(gfx::CameraEvent event) const {
        return commandLists[static_cast<std::size_t>(event)];
    }
    int commandListCount() const { return static_cast<int>(commandLists[0].size() + commandLists[1].size()); }

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    /// The enabled cameras, in the order they draw (by depth; equal depths in the order enabled).
    static std::vector<Camera*> allCameras();
    /// As `allCameras`, into a list the caller keeps (the draw step, to allocate nothing a frame).
    static void CollectCameras(std::vector<Camera*>& out);
    /// The camera that draws a layer: the last one to draw among those that see it, or null.
    static Camera* FindForLayer(int layer);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    glm::vec4 viewportRect{0, 0, 1, 1};
    std::vector<std::shared_ptr<gfx::CommandList>> commandLists[2];
};

}  // namespace engine
