#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace engine::gfx {

/// Geometry in an object's own space: vertex positions with optional texture coordinates and
/// colours, and triangles as three vertex indices each. A triangle faces the side from which its
/// corners run counter-clockwise: its normal is `cross(b - a, c - a)`, the right-hand rule. Drawn
/// by a `MeshRenderer` through the batcher; no copy lives on the GPU, so a mesh may be changed
/// between any two frames.
class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> vertices;
    /// One a vertex, or empty for (0, 0) everywhere.
    std::vector<glm::vec2> uv;
    /// One a vertex, or empty for white everywhere. Straight alpha, as `Color` always is.
    std::vector<Color> colors;
    /// Three vertex indices a triangle.
    std::vector<std::uint32_t> triangles;

    /// Empties every list; the name stays.
    void Clear();
    /// What is wrong with the mesh as it stands (an index past the vertices, a list of the
    /// wrong length, a triangle list that is no multiple of three), or nothing when it can be drawn.
    std::optional<std::string> Problem() const;

    /// The box around the vertices, as `RecalculateBounds` last found it; zero for no vertices.
    glm::vec3 boundsMin() const { return lowest; }
    glm::vec3 boundsMax() const { return highest; }
    void RecalculateBounds();

private:
    glm::vec3 lowest{0};
    glm::vec3 highest{0};
};

/// The built-in shapes, centred on their object's origin:
/// - `Sphere`: diameter 1;
/// - `Capsule`: 2 high along Y, radius 0.5;
/// - `Cylinder`: 2 high along Y, radius 0.5, with flat caps;
/// - `Cube`: 1 on each side;
/// - `Plane`: 10 by 10 in the XZ plane, facing +Y;
/// - `Quad`: 1 by 1 in the XY plane, facing -Z, toward a camera that looks along +Z.
/// Texture coordinates run from 0 to 1 over each face (around the round ones); colours are white.
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

/// "Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad".
std::string_view PrimitiveName(PrimitiveType type);
/// The type of one of those names, or nothing.
std::optional<PrimitiveType> PrimitiveFromName(std::string_view name);

/// A new mesh of that shape, named after it, for the caller to keep or change.
std::shared_ptr<Mesh> MakePrimitiveMesh(PrimitiveType type);
/// The one shared mesh of that shape, made on first use and kept for the process. It is the
/// engine's: change a copy, never this one.
std::shared_ptr<const Mesh> BuiltinMesh(PrimitiveType type);

}  // namespace engine::gfx
