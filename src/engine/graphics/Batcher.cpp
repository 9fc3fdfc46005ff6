#include "engine/graphics/Batcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/GL.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/View.h"

namespace engine::gfx {

namespace {

bool SameClip(const DrawState& a, const DrawState& b) {
    return a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

bool SameBatch(const DrawState& a, const DrawState& b) {
    if (a.material != b.material || a.texture != b.texture || !SameClip(a, b))
        return false;
    if (a.properties == b.properties)
        return true;
    if (a.properties == nullptr || b.properties == nullptr)
        return false;
    return *a.properties == *b.properties;
}

}  // namespace

Batcher::Batcher() {
    Graphics::Require();
    GLuint ids[2] = {0, 0};
    glGenVertexArrays(1, &vao);
    glGenBuffers(2, ids);
    vbo = ids[0];
    ibo = ids[1];
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    runs.reserve(256);
    sorted.reserve(256);
    vertices.reserve(4096);
    upload.reserve(4096);
}

Batcher::~Batcher() {
    if (!Graphics::exists())
        return;
    GLuint ids[2] = {vbo, ibo};
    glDeleteBuffers(2, ids);
    glDeleteVertexArrays(1, &vao);
}

Vertex* Batcher::Add(const DrawState& state, const DrawOrder& order, int quads) {
    if (quads <= 0)
        return nullptr;
    Run run;
    run.state = state;
    const Material* material = state.material != nullptr ? state.material : Graphics::current().defaultMaterial().get();
    run.state.material = material;
    run.queue = order.queue >= 0 ? order.queue : material->renderQueue();
    run.order = order.order;
    run.distance = order.distance;
    run.sequence = static_cast<std::uint32_t>(runs.size());
    run.firstVertex = static_cast<std::uint32_t>(vertices.size());
    run.quads = static_cast<std::uint32_t>(quads);
    runs.push_back(run);
    vertices.resize(vertices.size() + static_cast<std::size_t>(quads) * 4);
    return &vertices[run.firstVertex];
}

void Batcher::Clear() {
    runs.clear();
    vertices.clear();
}

void Batcher::Draw(const View& view, glm::ivec2 targetOrigin, DrawStats& stats) {
    if (runs.empty())
        return;
    Graphics& graphics = Graphics::current();

    sorted.resize(runs.size());
    for (std::uint32_t i = 0; i < sorted.size(); ++i)
        sorted[i] = i;
    std::sort(sorted.begin(), sorted.end(), [this](std::uint32_t ia, std::uint32_t ib) {
        const Run& a = runs[ia];
        const Run& b = runs[ib];
        if (a.queue != b.queue)
            return a.queue < b.queue;
        if (a.order != b.order)
            return a.order < b.order;
        if (a.distance != b.distance)
            return a.distance > b.distance;
        return a.sequence < b.sequence;
    });

    upload.resize(vertices.size());
    std::size_t at = 0;
    for (std::uint32_t index : sorted) {
        const Run& run = runs[index];
        std::memcpy(&upload[at], &vertices[run.firstVertex], run.quads * 4 * sizeof(Vertex));
        at += run.quads * 4;
    }

    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    if (upload.size() > vboCapacity) {
        vboCapacity = std::max(upload.size(), vboCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(upload.size() * sizeof(Vertex)), upload.data());
    std::size_t quadCount = upload.size() / 4;
    if (quadCount > iboCapacity) {
        iboCapacity = std::max<std::size_t>(quadCount, std::max<std::size_t>(1024, iboCapacity * 2));
        std::vector<std::uint32_t> indices(iboCapacity * 6);
        for (std::uint32_t q = 0; q < iboCapacity; ++q) {
            std::uint32_t v = q * 4;
            std::uint32_t* i = &indices[q * 6];
            i[0] = v;
            i[1] = v + 1;
            i[2] = v + 2;
            i[3] = v + 2;
            i[4] = v + 3;
            i[5] = v;
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }

    const glm::mat4 viewProjection = view.viewProjection();
    const Rect camera = view.pixelRect();
    std::size_t quad = 0;
    std::size_t i = 0;
    while (i < sorted.size()) {
        const Run& first = runs[sorted[i]];
        std::size_t quads = first.quads;
        std::size_t j = i + 1;
        while (j < sorted.size() && SameBatch(runs[sorted[j]].state, first.state)) {
            quads += runs[sorted[j]].quads;
            ++j;
        }
        stats.runs += static_cast<int>(j - i);

        const DrawState& state = first.state;
        // Clipping: the camera's rectangle, narrowed by the run's own.
        float x0 = camera.x, y0 = camera.y, x1 = camera.xMax(), y1 = camera.yMax();
        if (state.clipped) {
            x0 = std::max(x0, state.clip.x);
            y0 = std::max(y0, state.clip.y);
            x1 = std::min(x1, state.clip.xMax());
            y1 = std::min(y1, state.clip.yMax());
        }
        // A material made while there was nothing to draw with sits on a stand-in shader.
        if (x1 > x0 && y1 > y0 && state.material->shader()->compiled()) {
            int sx = static_cast<int>(std::lround(x0));
            int sy = static_cast<int>(std::lround(y0));
            glScissor(targetOrigin.x + sx, targetOrigin.y + sy, static_cast<int>(std::lround(x1)) - sx,
                      static_cast<int>(std::lround(y1)) - sy);
            graphics.ApplyState(state, viewProjection);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(quad * 6 * sizeof(std::uint32_t)));
            stats.drawCalls += 1;
            stats.quads += static_cast<int>(quads);
        }
        quad += quads;
        i = j;
    }
    glBindVertexArray(0);
    Clear();
}

}  // namespace engine::gfx
