#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace engine {

namespace gfx {
class Atlas;
}

/// Draws the particles of the `ParticleSystem` on its object, each a picture facing the camera:
/// `sprite` ("atlas/sprite"; none draws plain squares), its longer side the particle's size,
/// turned by the particle's rotation and tinted by its colour.
class ParticleRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// Sets the sprite by "atlas/sprite"; throws `gfx::GraphicsError` when there is no such sprite.
    void setSprite(std::string_view atlasAndSprite);
    const std::string& spritePath() const { return path; }

    void Submit(gfx::Batcher& batcher, const gfx::View& view) override;

private:
    bool Resolve();

    std::string path;
    std::shared_ptr<gfx::Atlas> atlas;
    gfx::Sprite picture;
    bool hasSprite = false;
    std::vector<ParticleQuad> quads;  // sized to the system's maximum once
};

}  // namespace engine
