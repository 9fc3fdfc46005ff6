/*
 * Collects runs of quads and triangles in memory and draws them in as few GL calls as their order
 * allows. Add and AddTriangles append to shared vectors and hand out pointers for the caller to
 * fill before the next append. Draw then numbers the looks, sorts run indices, lets Gather bring
 * matching runs together, copies the vertices in that order, uploads them and issues one call per
 * stretch of matching runs. It ends by clearing the runs, so nothing is drawn twice. The vectors
 * keep their capacity between passes.
 */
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

// Two unclipped runs match whatever their rectangles hold, since a rectangle counts only with its
// flag set.
bool SameClip(const DrawState& a, const DrawState& b) {
    return a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

}  // namespace

// Looks are compared by number, so FindLooks must have run first: until then each new run has look
// 0. Textures are compared by address.
bool Batcher::SameBatch(const Run& a, const Run& b) {
    return a.look == b.look && a.state.texture == b.state.texture && SameClip(a.state, b.state);
}

// Keeps one entry per distinct pair of material and property block. Pairs that draw alike share an
// id but keep their own value: if P, Q and R are met in that order and R draws like P, their ids
// are 0, 1 and 0.
bool Batcher::FindLooks() {
    looks.clear();
    std::uint32_t distinct = 0;
    bool anyValue = false;
    const Look* last = nullptr;
    for (Run& run : runs) {
        const Material* material = run.state.material;
        const PropertyBlock* properties = run.state.properties;
        // A run with the same pair as the run before it skips the search.
        if (last == nullptr || last->material != material || last->properties != properties) {
            last = nullptr;
            for (const Look& look : looks)
                if (look.material == material && look.properties == properties) {
                    last = &look;
                    break;
                }
        }
        if (last == nullptr) {
            // Met for the first time: it takes the look of the first earlier one that draws alike.
            Look look{material, properties, distinct, 0};
            for (const Look& other : looks)
                if (Material::DrawAlike(*material, properties, *other.material, other.properties)) {
                    look.id = other.id;
                    break;
                }
            // An id still equal to `distinct` means that no earlier pair matched, so this number
            // is now used up. A copied id is always smaller.
            if (look.id == distinct)
                ++distinct;
            const int perVertex = material->shader()->vertexProperty();
            if (perVertex >= 0) {
                const PropertySet::Entry* value = material->Value(perVertex, properties);
                look.value = value != nullptr ? value->value.x : 0.0f;
            }
            looks.push_back(look);
            // Taken after the push, which may move the vector's storage.
            last = &looks.back();
        }
        run.look = last->id;
        run.value = last->value;
        anyValue |= material->shader()->vertexProperty() >= 0;
    }
    // When false, Draw neither fills nor uploads the per-vertex values.
    return anyValue;
}

Batcher::Batcher() {
    Graphics::Require();
    GLuint ids[3] = {0, 0, 0};
    glGenVertexArrays(1, &vao);
    glGenBuffers(3, ids);
    vbo = ids[0];
    ibo = ids[1];
    valueVbo = ids[2];
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The vertex array remembers this binding, so it must be made while `vao` is bound. Draw
    // relies on it and never binds `ibo` itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    // An attribute pointer captures the array buffer bound at the time of the call, so `valueVbo`
    // has to be bound before attribute 3 is described.
    glBindBuffer(GL_ARRAY_BUFFER, valueVbo);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
    glBindVertexArray(0);
    runs.reserve(256);
    sorted.reserve(256);
    looks.reserve(64);
    vertices.reserve(4096);
    upload.reserve(4096);
}

Batcher::~Batcher() {
    // With the Graphics gone, no GL call is made.
    if (!Graphics::exists())
        return;
    GLuint ids[3] = {vbo, ibo, valueVbo};
    glDeleteBuffers(3, ids);
    glDeleteVertexArrays(1, &vao);
}

// Must be called before the caller grows `vertices`, because the current size becomes the run's
// first vertex. The reference returned holds only until the next run is added.
Batcher::Run& Batcher::NewRun(const DrawState& state, const DrawOrder& order) {
    Run run;
    run.state = state;
    const Material* material = state.material != nullptr ? state.material : Graphics::current().defaultMaterial().get();
    // Stores the resolved material, so a null one and an explicit default one can share a batch,
    // and later code may dereference it.
    run.state.material = material;
    run.queue = order.queue >= 0 ? order.queue : material->renderQueue();
    run.order = order.order;
    run.distance = order.distance;
    run.sequence = static_cast<std::uint32_t>(runs.size());
    run.firstVertex = static_cast<std::uint32_t>(vertices.size());
    runs.push_back(run);
    return runs.back();
}

// Three quads take 12 vertices and account for 18 indices, which are not stored here: Draw
// generates them. The resize may move the storage, so a later AddTriangles also ends the life of
// the returned pointer.
Vertex* Batcher::Add(const DrawState& state, const DrawOrder& order, int quads) {
    if (quads <= 0)
        return nullptr;
    Run& run = NewRun(state, order);
    run.quads = static_cast<std::uint32_t>(quads);
    run.vertexCount = run.quads * 4;
    run.indexCount = run.quads * 6;
    vertices.resize(vertices.size() + run.vertexCount);
    return &vertices[run.firstVertex];
}

TriangleRun Batcher::AddTriangles(const DrawState& state, const DrawOrder& order, int vertexCount, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0 || indexCount % 3 != 0)
        return {};
    // `quads` stays 0, which is how Draw knows to read this run's own indices.
    Run& run = NewRun(state, order);
    run.vertexCount = static_cast<std::uint32_t>(vertexCount);
    run.firstIndex = static_cast<std::uint32_t>(indices.size());
    run.indexCount = static_cast<std::uint32_t>(indexCount);
    vertices.resize(vertices.size() + run.vertexCount);
    indices.resize(indices.size() + run.indexCount);
    return {&vertices[run.firstVertex], &indices[run.firstIndex]};
}

void Batcher::Clear() {
    runs.clear();
    vertices.clear();
    indices.clear();
}

void Batcher::Gather(const View& view) {
    // With fewer than three runs there is nothing to pass over.
    const std::size_t n = sorted.size();
    if (n < 3)
        return;
    // Where each run lands on the target, in normalised device coordinates; a run with a vertex
    // behind the camera may land anywhere.
    const glm::mat4 viewProjection = view.viewProjection();
    areas.resize(runs.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        Area b{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (std::uint32_t v = 0; v < run.vertexCount; ++v) {
            const glm::vec4 p = viewProjection * glm::vec4(vertices[run.firstVertex + v].position, 1);
            // Written negated so that a NaN w also takes this branch. The infinite area overlaps
            // every ordinary one, so such a run neither passes others nor is passed, unless no run
            // lies between.
            if (!(p.w > 0)) {
                b = {-INFINITY, -INFINITY, INFINITY, INFINITY};
                break;
            }
            b = {std::min(b.x0, p.x / p.w), std::min(b.y0, p.y / p.w), std::max(b.x1, p.x / p.w),
                 std::max(b.y1, p.y / p.w)};
        }
        areas[r] = b;
    }
    // A later run that would join the batch comes forward when it overlaps none of the runs that
    // it passes: pixels that two runs share are still drawn in the sorted order, so the picture
    // is the same with fewer draw calls.
    constexpr std::size_t reach = 64;
    gathered.clear();
    // Marks positions in `sorted`, not run numbers.
    taken.assign(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        if (taken[i])
            continue;
        taken[i] = true;
        gathered.push_back(sorted[i]);
        const Run& first = runs[sorted[i]];
        passed.clear();
        // Looks at most 64 places ahead of the batch's first run, which bounds both this scan and
        // the length of `passed`.
        for (std::size_t j = i + 1; j < n && j <= i + reach; ++j) {
            if (taken[j])
                continue;
            const Area& mine = areas[sorted[j]];
            // Sorted A1, B, A2: if A2 does not overlap B the result is A1, A2, B and two calls
            // replace three. If it does, A2 joins `passed` and the order stays. Touching edges
            // count as overlap.
            bool free = SameBatch(runs[sorted[j]], first);
            for (std::size_t k = 0; free && k < passed.size(); ++k)
                free = !mine.Overlaps(areas[passed[k]]);
            if (free) {
                taken[j] = true;
                gathered.push_back(sorted[j]);
            } else {
                passed.push_back(sorted[j]);
            }
        }
    }
    sorted.swap(gathered);
}

void Batcher::Draw(const View& view, glm::ivec2 targetOrigin, DrawStats& stats) {
    if (runs.empty())
        return;
    Graphics& graphics = Graphics::current();
    // Has to come before Gather and the batching loop, as both compare looks.
    const bool values = FindLooks();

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
        // The sequence is unique, so no two runs compare equal and the unstable sort still gives
        // one fixed order.
        return a.sequence < b.sequence;
    });

    Gather(view);

    // Vertices in drawing order, and the indices that draw them: two triangles a quad, or a
    // mesh's own, moved to where its vertices now lie.
    upload.resize(vertices.size());
    if (values)
        uploadValues.resize(vertices.size());
    std::size_t indexTotal = 0;
    for (const Run& run : runs)
        indexTotal += run.indexCount;
    uploadIndices.resize(indexTotal);
    std::size_t at = 0;
    std::size_t atIndex = 0;
    for (std::uint32_t index : sorted) {
        const Run& run = runs[index];
        std::memcpy(&upload[at], &vertices[run.firstVertex], run.vertexCount * sizeof(Vertex));
        if (values)
            std::fill_n(&uploadValues[at], run.vertexCount, run.value);
        // The draw call adds no base vertex, so indices must count from the start of the whole
        // upload.
        const auto base = static_cast<std::uint32_t>(at);
        std::uint32_t* out = &uploadIndices[atIndex];
        if (run.quads > 0) {
            for (std::uint32_t q = 0; q < run.quads; ++q, out += 6) {
                // With a base of 8, the second quad has v = 12 and yields 12, 13, 14, 14, 15, 12.
                const std::uint32_t v = base + q * 4;
                out[0] = v;
                out[1] = v + 1;
                out[2] = v + 2;
                out[3] = v + 2;
                out[4] = v + 3;
                out[5] = v;
            }
        } else {
            const std::uint32_t* in = &indices[run.firstIndex];
            for (std::uint32_t i = 0; i < run.indexCount; ++i)
                out[i] = base + in[i];
        }
        at += run.vertexCount;
        atIndex += run.indexCount;
    }

    glBindVertexArray(vao);
    // Unlike the index buffer, the array buffer binding is not part of the vertex array, so it is
    // set again here.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    if (upload.size() > vboCapacity) {
        // Grows to at least double: from 100 vertices, a need of 120 gives 200 and a need of 500
        // gives 500. The new storage has undefined contents until the upload below.
        vboCapacity = std::max(upload.size(), vboCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(upload.size() * sizeof(Vertex)), upload.data());
    if (values) {
        glBindBuffer(GL_ARRAY_BUFFER, valueVbo);
        if (uploadValues.size() > valueVboCapacity) {
            valueVboCapacity = std::max(uploadValues.size(), valueVboCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(valueVboCapacity * sizeof(float)), nullptr,
                         GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(uploadValues.size() * sizeof(float)),
                        uploadValues.data());
    }
    if (uploadIndices.size() > iboCapacity) {
        iboCapacity = std::max<std::size_t>(uploadIndices.size(), std::max<std::size_t>(6144, iboCapacity * 2));
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboCapacity * sizeof(std::uint32_t)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(uploadIndices.size() * sizeof(std::uint32_t)),
                    uploadIndices.data());

    const glm::mat4 viewProjection = view.viewProjection();
    const Rect camera = view.pixelRect();
    std::size_t firstIndex = 0;
    std::size_t i = 0;
    while (i < sorted.size()) {
        const Run& first = runs[sorted[i]];
        std::size_t count = first.indexCount;
        std::size_t quads = first.quads;
        std::size_t j = i + 1;
        // Only neighbours in `sorted` merge, as one call draws one unbroken range of indices.
        while (j < sorted.size() && SameBatch(runs[sorted[j]], first)) {
            count += runs[sorted[j]].indexCount;
            quads += runs[sorted[j]].quads;
            ++j;
        }
        // Counts runs even when the batch is then clipped away; the other statistics count only
        // what is drawn.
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
            // Rounds the edges rather than the width, so rectangles sharing an edge neither gap
            // nor overlap. Edges 10.4 and 20.6 become 10 and 21, a width of 11.
            int sx = static_cast<int>(std::lround(x0));
            int sy = static_cast<int>(std::lround(y0));
            glScissor(targetOrigin.x + sx, targetOrigin.y + sy, static_cast<int>(std::lround(x1)) - sx,
                      static_cast<int>(std::lround(y1)) - sy);
            // The first run's state stands for the whole batch, as the others match it in texture,
            // clipping and look.
            graphics.ApplyState(state, viewProjection);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
            stats.drawCalls += 1;
            stats.quads += static_cast<int>(quads);
            // Two quads and four triangles make 24 indices: (24 - 12) / 3 = 4.
            stats.triangles += static_cast<int>((count - quads * 6) / 3);
        }
        // Advances for a skipped batch too, since its indices were uploaded and later batches lie
        // behind them.
        firstIndex += count;
        i = j;
    }
    glBindVertexArray(0);
    Clear();
}

}  // namespace engine::gfx
