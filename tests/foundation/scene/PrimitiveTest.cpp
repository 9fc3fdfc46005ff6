// Primitive objects and their shared meshes.
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "foundation/scene/TemplateUtil.h"

namespace {

namespace TU = Tavik::TemplateUtil;
using engine::gfx::PrimitiveType;

// Meshes are compared by identity, so the cubes pass only if both filters refer to the one kept
// mesh that GetPrimitiveMesh returns; two equal copies would fail.
TEST_F(EngineTest, PrimitivesWithoutAColliderShareOneMeshOfTheirShape) {
    engine::Object& a = TU::CreatePrimitive(PrimitiveType::Cube);
    engine::Object& b = TU::CreatePrimitive(PrimitiveType::Cube);
    EXPECT_EQ(a.name(), "Cube");
    ASSERT_TRUE(a.GetComponent<engine::MeshFilter>());
    EXPECT_TRUE(a.GetComponent<engine::MeshRenderer>());
    EXPECT_EQ(a.GetComponent<engine::Collider>(), nullptr);
    EXPECT_EQ(a.GetComponent<engine::MeshFilter>()->sharedMesh(), TU::GetPrimitiveMesh(PrimitiveType::Cube));
    EXPECT_EQ(a.GetComponent<engine::MeshFilter>()->sharedMesh(), b.GetComponent<engine::MeshFilter>()->sharedMesh());

    // The second argument asks for a collider, and its kind follows the shape. The cubes above
    // left it out and got none.
    engine::Object& ball = TU::CreatePrimitive(PrimitiveType::Sphere, true);
    EXPECT_TRUE(ball.GetComponent<engine::SphereCollider>());

    // Making the mesh anew leaves no object behind and replaces the kept one.
    const std::size_t objects = scene().objectCount();
    auto mesh = TU::CreatePrimitiveMesh(PrimitiveType::Quad);
    // A frame runs before the count, so that a helper object whose removal waits for the end of a
    // frame would be gone by then.
    Frames(1);
    EXPECT_EQ(scene().objectCount(), objects);
    EXPECT_EQ(TU::GetPrimitiveMesh(PrimitiveType::Quad), mesh);
    EXPECT_EQ(mesh->name, "Quad");
}

}  // namespace
