#include "engine/graphics/Mesh.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine::gfx {

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    lowest = highest = glm::vec3(0);
}

std::optional<std::string> Mesh::Problem() const {
    if (!uv.empty() && uv.size() != vertices.size())
        return "it has " + std::to_string(uv.size()) + " texture coordinates for " + std::to_string(vertices.size()) +
               " vertices";
    if (!colors.empty() && colors.size() != vertices.size())
        return "it has " + std::to_string(colors.size()) + " colours for " + std::to_string(vertices.size()) +
               " vertices";
    if (triangles.size() % 3 != 0)
        return "its " + std::to_string(triangles.size()) + " triangle indices are no multiple of three";
    for (std::uint32_t index : triangles)
        if (index >= vertices.size())
            return "a triangle names vertex " + std::to_string(index) + " of " + std::to_string(vertices.size());
    return std::nullopt;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        lowest = highest = glm::vec3(0);
        return;
    }
    lowest = highest = vertices.front();
    for (const glm::vec3& v : vertices) {
        lowest = glm::min(lowest, v);
        highest = glm::max(highest, v);
    }
}

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int kSegments = 24;  // around the round shapes
constexpr int kRings = 16;     // from pole to pole of the sphere

struct Builder {
    Mesh& mesh;

    std::uint32_t Vertex(glm::vec3 p, glm::vec2 t) {
        mesh.vertices.push_back(p);
        mesh.uv.push_back(t);
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
    }

    /// A flat rectangle facing `normal`, `up` along its height, cut into `cells` by `cells`. Seen
    /// from the side it faces, texture u runs to the right and v up.
    void Face(glm::vec3 centre, glm::vec3 normal, glm::vec3 up, glm::vec2 size, int cells = 1) {
        const glm::vec3 right = glm::cross(normal, up);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int row = 0; row <= cells; ++row)
            for (int col = 0; col <= cells; ++col) {
                const float s = static_cast<float>(col) / static_cast<float>(cells);
                const float t = static_cast<float>(row) / static_cast<float>(cells);
                Vertex(centre + right * ((s - 0.5f) * size.x) + up * ((t - 0.5f) * size.y), {s, t});
            }
        // right x up is -normal, so the corners go round the other way to face `normal`.
        const auto stride = static_cast<std::uint32_t>(cells + 1);
        for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(cells); ++row)
            for (std::uint32_t col = 0; col < static_cast<std::uint32_t>(cells); ++col) {
                const std::uint32_t a = first + row * stride + col;
                Triangle(a, a + stride + 1, a + 1);
                Triangle(a, a + stride, a + stride + 1);
            }
    }

    /// Rows of rings from the top down, joined into a closed surface. Each row is a height and a
    /// radius; a row of radius 0 is a pole.
    void Rings(const std::vector<glm::vec2>& rows, float height) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const glm::vec2& row : rows)
            for (int j = 0; j <= kSegments; ++j) {
                const float phi = 2 * kPi * static_cast<float>(j) / kSegments;
                const glm::vec3 p{row.y * std::cos(phi), row.x, row.y * std::sin(phi)};
                Vertex(p, {static_cast<float>(j) / kSegments, 0.5f + row.x / height});
            }
        // Going round (+phi) then down gives a normal that points out.
        const auto stride = static_cast<std::uint32_t>(kSegments + 1);
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(kSegments); ++j) {
                const std::uint32_t a = first + static_cast<std::uint32_t>(i) * stride + j;
                const std::uint32_t b = a + 1, c = a + stride, d = c + 1;
                if (rows[i].y > 0)
                    Triangle(a, b, c);
                if (rows[i + 1].y > 0)
                    Triangle(b, d, c);
            }
    }

    /// A flat round cap at height y, facing up or down.
    void Cap(float y, float radius, bool facingUp) {
        const std::uint32_t centre = Vertex({0, y, 0}, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int j = 0; j <= kSegments; ++j) {
            const float phi = 2 * kPi * static_cast<float>(j) / kSegments;
            Vertex({radius * std::cos(phi), y, radius * std::sin(phi)},
                   {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
        }
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(kSegments); ++j) {
            if (facingUp)
                Triangle(centre, first + j + 1, first + j);
            else
                Triangle(centre, first + j, first + j + 1);
        }
    }
};

/// Rows of a half sphere of `radius` around height `centre`, from its pole (top or bottom) to
/// its equator, or from the equator to the pole.
void HalfRows(std::vector<glm::vec2>& rows, float centre, float radius, bool upper, int count) {
    for (int i = 0; i <= count; ++i) {
        const float theta = (upper ? 0.0f : kPi / 2) + (kPi / 2) * static_cast<float>(i) / static_cast<float>(count);
        rows.push_back({centre + radius * std::cos(theta), radius * std::abs(std::sin(theta))});
    }
    // Exact poles, so that their rows count as points.
    if (upper)
        rows[rows.size() - static_cast<std::size_t>(count) - 1].y = 0;
    else
        rows.back().y = 0;
}

}  // namespace

std::string_view PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Quad: return "Quad";
    }
    return "Primitive";
}

std::optional<PrimitiveType> PrimitiveFromName(std::string_view name) {
    for (int i = 0; i <= static_cast<int>(PrimitiveType::Quad); ++i)
        if (PrimitiveName(static_cast<PrimitiveType>(i)) == name)
            return static_cast<PrimitiveType>(i);
    return std::nullopt;
}

std::shared_ptr<Mesh> MakePrimitiveMesh(PrimitiveType type) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::string(PrimitiveName(type));
    Builder b{*mesh};
    switch (type) {
        case PrimitiveType::Sphere: {
            std::vector<glm::vec2> rows;
            HalfRows(rows, 0, 0.5f, true, kRings / 2);
            rows.pop_back();  // the equator once
            HalfRows(rows, 0, 0.5f, false, kRings / 2);
            b.Rings(rows, 1);
            break;
        }
        case PrimitiveType::Capsule: {
            std::vector<glm::vec2> rows;
            HalfRows(rows, 0.5f, 0.5f, true, kRings / 2);
            HalfRows(rows, -0.5f, 0.5f, false, kRings / 2);  // the strip between is the side
            b.Rings(rows, 2);
            break;
        }
        case PrimitiveType::Cylinder:
            b.Rings({{1, 0.5f}, {-1, 0.5f}}, 2);
            b.Cap(1, 0.5f, true);
            b.Cap(-1, 0.5f, false);
            break;
        case PrimitiveType::Cube: {
            const std::array<glm::vec3, 6> normals{glm::vec3{0, 0, -1}, {1, 0, 0}, {0, 0, 1},
                                                   {-1, 0, 0},          {0, 1, 0}, {0, -1, 0}};
            for (const glm::vec3& n : normals) {
                const glm::vec3 up = n.y != 0 ? glm::vec3(0, 0, n.y) : glm::vec3(0, 1, 0);
                b.Face(n * 0.5f, n, up, {1, 1});
            }
            break;
        }
        case PrimitiveType::Plane: b.Face({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, 10}, 10); break;
        case PrimitiveType::Quad: b.Face({0, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 1}); break;
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<const Mesh> BuiltinMesh(PrimitiveType type) {
    static std::array<std::shared_ptr<const Mesh>, 6> made;
    auto& slot = made.at(static_cast<std::size_t>(type));
    if (!slot)
        slot = MakePrimitiveMesh(type);
    return slot;
}

}  // namespace engine::gfx
