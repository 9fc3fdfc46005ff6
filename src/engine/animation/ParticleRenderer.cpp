/*
 * Draws the live particles of the ParticleSystem on the same object as quads facing the camera.
 * Resolve turns the stored path into a sprite and its atlas, for both the described field and
 * setSprite. Submit has the system fill a reused quad buffer, then writes four vertices per
 * particle into the batcher.
 */
#include "engine/animation/ParticleRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Object.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/ColorBytes.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/View.h"

namespace engine {

void ParticleRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Field("sprite", AssetSlot{"sprite", &path, [this] { return Resolve(); }});
}

bool ParticleRenderer::Resolve() {
    // Cleared first, so a failed lookup leaves no stale sprite. An empty path is a success and
    // means plain squares.
    hasSprite = false;
    atlas.reset();
    if (path.empty())
        return true;
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos)
        return false;
    try {
        gfx::AtlasLibrary& library = gfx::AtlasLibrary::Shared();
        picture = library.FindSprite(path);
        // The atlas name is the part before the first slash: "fx/spark" looks in "fx".
        atlas = library.Find(std::string_view(path).substr(0, slash));
    } catch (const gfx::GraphicsError&) {
        return false;
    }
    hasSprite = true;
    return true;
}

void ParticleRenderer::setSprite(std::string_view atlasAndSprite) {
    const std::string previous = path;
    path = std::string(atlasAndSprite);
    if (!Resolve()) {
        // The old path is put back and looked up again before throwing, so a bad name does not
        // replace it.
        path = previous;
        Resolve();
        throw gfx::GraphicsError("no sprite named '" + std::string(atlasAndSprite) + "'");
    }
}

void ParticleRenderer::Submit(gfx::Batcher& batcher, const gfx::View& view) {
    const ParticleSystem* system = object().GetComponent<ParticleSystem>();
    if (!system)
        return;
    const auto most = static_cast<std::size_t>(std::max(0, system->maxParticles));
    // Grows but does not shrink, so steady frames allocate nothing here.
    if (quads.size() < most)
        quads.resize(most);
    const int count = system->CollectQuads(quads);
    if (count == 0)
        return;

    gfx::DrawState state = drawState();
    glm::vec4 uv{0, 0, 1, 1};
    glm::vec2 half{0.5f, 0.5f};
    if (hasSprite) {
        if (!picture.texture && atlas && atlas->EnsureTexture())
            picture.texture = atlas->texture();
        // A sprite without a texture draws nothing this time and is tried again on the next call.
        if (!picture.texture)
            return;
        state.texture = picture.texture.get();
        uv = picture.uv();
        const glm::vec2 size = picture.unitSize();
        const float longer = std::max(size.x, size.y);
        // Scales the longer side to 1: a 2 by 1 sprite gets half extents 0.5 and 0.25.
        if (longer > 0)
            half = 0.5f * size / longer;
    }
    // Normalized so that a scaled camera does not change particle sizes.
    const glm::vec3 right = glm::normalize(glm::vec3(view.cameraToWorld[0]));
    const glm::vec3 up = glm::normalize(glm::vec3(view.cameraToWorld[1]));
    const glm::vec3 forward = glm::normalize(glm::vec3(view.cameraToWorld[2]));
    gfx::Vertex* v = batcher.Add(state, drawOrder(view), count);
    for (int i = 0; i < count; ++i) {
        const ParticleQuad& q = quads[static_cast<std::size_t>(i)];
        const float turn = glm::radians(q.rotation);
        // Turns within the camera plane: at 90 degrees r becomes up and u becomes minus right.
        const glm::vec3 r = std::cos(turn) * right + std::sin(turn) * up;
        const glm::vec3 u = std::cos(turn) * up - std::sin(turn) * right;
        glm::mat4 m(1.0f);
        m[0] = glm::vec4(r * q.size, 0);
        m[1] = glm::vec4(u * q.size, 0);
        m[2] = glm::vec4(forward, 0);
        m[3] = glm::vec4(q.center, 1);
        // Particle 3 starts at vertex 12.
        gfx::WriteQuad(v + 4 * i, m, {-half.x, -half.y, half.x, half.y}, uv, gfx::PackPremultiplied(q.color));
    }
}

}  // namespace engine
