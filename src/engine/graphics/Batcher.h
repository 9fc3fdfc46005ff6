#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/graphics/Rect.h"

namespace engine::gfx {

class Material;
class Texture;
class PropertyBlock;
struct View;

/// One corner of a quad, or one vertex of a mesh, as the GPU receives it.
struct Vertex {
    glm::vec3 position{0, 0, 0};  ///< in world space
    glm::vec2 uv{0, 0};
    std::uint32_t color = 0xFFFFFFFFu;  ///< premultiplied, from `Color::PackPremultiplied`
};

/// How a run of quads or triangles is drawn. The pointers are borrowed: what they point at must live until the
/// batcher has drawn (the end of the camera's pass in which it was added).
struct DrawState {
    const Material* material = nullptr;         ///< null: the graphics's default sprite material
    const Texture* texture = nullptr;           ///< the `_MainTex` of this run; null: the material's, else white
    const PropertyBlock* properties = nullptr;  ///< per-graphics values over the material's
    bool clipped = false;
    Rect clip;  ///< with `clipped`: only pixels inside this rectangle of the target are drawn
};

/// Where a run goes among the others of its camera: by render queue, then by `order`
/// (sorting order, widget depth), then farther `distance` first, then in the order they were added.
struct DrawOrder {
    int queue = -1;  ///< negative: the material's queue
    int order = 0;
    float distance = 0;  ///< distance in front of the camera
};

/// Statistics of the frame so far; reset by `Graphics::BeginFrame`.
struct DrawStats {
    int drawCalls = 0;
    int quads = 0;
    int triangles = 0;  ///< of runs of indexed triangles; quads are counted apart
    int runs = 0;
};

/// Room for one run of indexed triangles, as `Batcher::AddTriangles` hands it out.
struct TriangleRun {
    Vertex* vertices = nullptr;
    std::uint32_t* indices = nullptr;  ///< three a triangle, counted from the run's first vertex
};

/// The one batcher through which sprites, glyphs, particles, widgets, meshes and lines are drawn.
/// Everything a camera draws is added as runs of quads or of indexed triangles, then
/// `Graphics::Render` sorts the runs and draws neighbours that share texture, clipping and look
/// in one call, quads and triangles alike. Runs share a look when their shader is the same and
/// every uniform it reads has the same value, whether from the material, its copy or the property
/// block; the shader's per-vertex property may differ, as the batcher writes it into each run's
/// vertices. After the first few frames it allocates nothing: its buffers keep their size from
/// frame to frame.
class Batcher {
public:
    Batcher();
    ~Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    /// Adds `quads` quads and returns their 4 * `quads` vertices to fill, corner by corner
    /// (each quad's corners in order around it). The memory is valid until the next `Add`.
    Vertex* Add(const DrawState& state, const DrawOrder& order, int quads);
    /// Adds a run of `indexCount / 3` triangles over `vertexCount` vertices and returns both to
    /// fill; an index names a vertex of this run, from 0. Nothing is added (and both pointers are
    /// null) when either count is 0 or less, or `indexCount` is no multiple of 3. The memory is
    /// valid until the next `Add` or `AddTriangles`. Indices are not checked: each must be below
    /// `vertexCount`.
    TriangleRun AddTriangles(const DrawState& state, const DrawOrder& order, int vertexCount, int indexCount);

    /// Number of runs waiting to be drawn.
    std::size_t pending() const { return runs.size(); }
    /// Drops everything added and not yet drawn.
    void Clear();

    /// Sorts and draws what was added through `view`, into the framebuffer bound now, whose
    /// screen starts at `targetOrigin` pixels. Called by `Graphics::Render`.
    void Draw(const View& view, glm::ivec2 targetOrigin, DrawStats& stats);

private:
    struct Run {
        DrawState state;
        int queue = 0;
        int order = 0;
        float distance = 0;
        std::uint32_t sequence = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t quads = 0;       // a run of quads; 0 for triangles
        std::uint32_t firstIndex = 0;  // into `indices`, for triangles
        std::uint32_t indexCount = 0;  // what the run draws: 6 a quad, or its triangles' indices
        std::uint32_t look = 0;        // runs of one look draw alike
        float value = 0;               // of the shader's per-vertex property
    };
    Run& NewRun(const DrawState& state, const DrawOrder& order);
    /// Gives each run its look and its per-vertex value; whether any shader takes such a value.
    bool FindLooks();
    static bool SameBatch(const Run& a, const Run& b);
    /// Brings runs of one batch together in `sorted` where no run between them overlaps them.
    void Gather(const View& view);

    std::vector<Run> runs;
    std::vector<std::uint32_t> sorted;
    struct Area {  // where a run lands on the target
        float x0, y0, x1, y1;
        bool Overlaps(const Area& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    };
    std::vector<Area> areas;
    std::vector<std::uint32_t> gathered;
    std::vector<std::uint32_t> passed;
    std::vector<bool> taken;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // of the triangle runs, as added
    struct Look {                        // a material and block met this frame, and the look they draw
        const Material* material;
        const PropertyBlock* properties;
        std::uint32_t id;
        float value;
    };
    std::vector<Look> looks;
    std::vector<Vertex> upload;
    std::vector<float> uploadValues;  // the per-vertex property, beside `upload`
    std::vector<std::uint32_t> uploadIndices;
    std::uint32_t vao = 0;
    std::uint32_t vbo = 0;
    std::uint32_t valueVbo = 0;
    std::uint32_t ibo = 0;
    std::size_t vboCapacity = 0;       // in vertices
    std::size_t valueVboCapacity = 0;  // in vertices
    std::size_t iboCapacity = 0;       // in indices
};

}  // namespace engine::gfx
