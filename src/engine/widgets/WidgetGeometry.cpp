/*
 * Collects a widget's quads in one vertex list, with runs that say which texture each stretch
 * uses.
 */
#include "engine/widgets/WidgetGeometry.h"

#include "engine/graphics/ColorBytes.h"

namespace engine::widgets {

gfx::Vertex* WidgetGeometry::Add(const gfx::Texture* texture, int quads) {
    if (quads <= 0)
        return nullptr;
    const auto first = static_cast<std::uint32_t>(vertexList.size());
    // Only neighbouring runs merge, which keeps the drawing order: textures A, A, B, A give three
    // runs.
    if (!runList.empty() && runList.back().texture == texture)
        runList.back().quads += static_cast<std::uint32_t>(quads);
    else
        runList.push_back({texture, first, static_cast<std::uint32_t>(quads)});
    vertexList.resize(vertexList.size() + static_cast<std::size_t>(quads) * 4);
    // Looked up after the resize, which may move the buffer and so invalidates pointers from
    // earlier calls.
    return &vertexList[first];
}

void WidgetGeometry::AddQuad(const gfx::Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                             Color color) {
    gfx::Vertex* v = Add(texture, 1);
    const std::uint32_t packed = gfx::PackPremultiplied(color);
    for (int i = 0; i < 4; ++i)
        v[i] = {{corners[i], 0}, uvs[i], packed};
}

}  // namespace engine::widgets
