#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace engine {

namespace gfx {
class Atlas;
}

/// Draws one sprite on its object's XY plane, its pivot on the object's position, one sprite
/// pixel being 1 / pixelsPerUnit units before the object's scale. Sliced and tiled sprites cover
/// `size` units instead of the sprite's own size.
class SpriteRenderer : public Renderer {
public:
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    gfx::SpriteDrawMode drawMode = gfx::SpriteDrawMode::Simple;
    glm::vec2 size{1, 1};  ///< sliced and tiled: the rectangle covered, in units

    void Describe(Fields& fields) override;

    /// The sprite drawn, or null.
    const gfx::Sprite* sprite() const { return hasSprite ? &picture : nullptr; }
    /// The "atlas/sprite" name it was set by; empty for a sprite set directly.
    const std::string& spritePath() const { return path; }
    /// Sets the sprite by "atlas/sprite"; throws `gfx::GraphicsError` when there is no such sprite.
    void setSprite(std::string_view atlasAndSprite);
    /// Sets any sprite (a render texture's, say).
    void setSprite(const gfx::Sprite& sprite);
    void clearSprite();

    /// The rectangle drawn, in the object's local units before the pivot: its size.
    glm::vec2 drawnSize() const;
    /// The world-space box around what it draws: lower and upper corners.
    void GetBounds(glm::vec3& min, glm::vec3& max) const;
    /// The world-space size of that box.
    glm::vec3 boundsSize() const;

    void Submit(gfx::Batcher& batcher, const gfx::View& view) override;

protected:
    /// Lets go of the picture's texture at once, so that assets released in the same frame can go.
    void Destroyed() override;

private:
    bool Resolve();
    gfx::SpriteShape Shape() const;

    std::string path;
    gfx::Sprite picture;
    std::shared_ptr<gfx::Atlas> atlas;
    bool hasSprite = false;
};

}  // namespace engine
