#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace engine {

/// Holds the mesh that a `MeshRenderer` on the same object draws. Content names one of the
/// built-in shapes ("mesh: Cube"); code may give any mesh.
class MeshFilter : public Component {
public:
    void Describe(Fields& fields) override;

    /// The mesh drawn; shared with whoever else holds it. Null draws nothing.
    const std::shared_ptr<const gfx::Mesh>& sharedMesh() const { return shared; }
    void setSharedMesh(std::shared_ptr<const gfx::Mesh> mesh);
    /// The built-in shape content named, or empty.
    const std::string& meshName() const { return builtinName; }

private:
    std::string builtinName;
    std::shared_ptr<const gfx::Mesh> shared;
};

/// Draws the mesh of its object's `MeshFilter` through the batcher, placed by the object's
/// transform and tinted by its material (the default sprite material, over white, when it has
/// none). There is no depth buffer: with `cullBackFaces` the triangles turned away from the
/// camera are left out, so that a closed convex shape (every built-in one) draws correctly in any
/// orientation; meshes whose faces overlap one another draw in the order of their triangles.
/// A mesh that cannot be drawn (see `Mesh::Problem`) is skipped, with one warning.
class MeshRenderer : public Renderer {
public:
    bool cullBackFaces = true;

    void Describe(Fields& fields) override;

    /// The world-space box around the mesh as its object places it; zero without a mesh.
    void GetBounds(glm::vec3& min, glm::vec3& max) const;

    void Submit(gfx::Batcher& batcher, const gfx::View& view) override;

private:
    const gfx::Mesh* DrawnMesh() const;

    std::vector<glm::vec3> world;  // the vertices placed, kept from frame to frame
    std::vector<std::uint32_t> kept;
    const gfx::Mesh* warnedAbout = nullptr;
};

/// A new object of the active scene named after the shape ("Cube"), with a `MeshFilter` showing
/// the built-in mesh, a `MeshRenderer` and a collider that the physics can serve in the XY plane:
/// a sphere collider for the sphere, a box for the others (the capsule's and cylinder's side
/// outline, the quad's square, and the plane as a box 10 wide and 0.01 thick).
Object& CreatePrimitive(gfx::PrimitiveType type);

}  // namespace engine
