#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/graphics/Batcher.h"

namespace engine::gfx {
class Texture;
}

namespace engine::widgets {

/// What a widget draws, in its object's local space: quads grouped in runs that share a texture.
/// A widget fills it only when its look changes; the panel moves it into the world every frame.
/// The buffers keep their size from one fill to the next.
class WidgetGeometry {
public:
    struct Run {
        const gfx::Texture* texture = nullptr;  ///< null: white
        std::uint32_t first = 0;                ///< index of the run's first vertex
        std::uint32_t quads = 0;
    };

    void Clear() {
        vertexList.clear();
        runList.clear();
    }
    /// Appends `quads` quads drawn with `texture` and returns their 4 * `quads` vertices to fill,
    /// each quad's corners in order around it. The texture must outlive the geometry's use.
    /// Valid until the next `Add`.
    gfx::Vertex* Add(const gfx::Texture* texture, int quads);
    /// One quad from four corners (in order around it) and their texture coordinates.
    void AddQuad(const gfx::Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], Color color);

    const std::vector<gfx::Vertex>& vertices() const { return vertexList; }
    const std::vector<Run>& runs() const { return runList; }
    int quadCount() const { return static_cast<int>(vertexList.size() / 4); }
    bool empty() const { return vertexList.empty(); }

private:
    std::vector<gfx::Vertex> vertexList;
    std::vector<Run> runList;
};

}  // namespace engine::widgets
