// Meshes and the built-in shapes, the engine's primitive objects, and lines and meshes from content.
#include <filesystem>
#include <fstream>
#include <string>

#include <glm/geometric.hpp>
#include <unistd.h>

#include "../core/EngineFixture.h"
#include "engine/content/Resources.h"
#include "engine/graphics/GraphicsComponents.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using namespace engine;
using gfx::PrimitiveType;

namespace {

// Listed by hand, so a further shape is not covered by the check of names until it is added here.
constexpr PrimitiveType kAll[] = {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                                  PrimitiveType::Cube,   PrimitiveType::Plane,   PrimitiveType::Quad};

// t is the place of the triangle's first corner in triangles, not the triangle's number. The
// result is not brought to length 1: its length is twice the area, so zero marks a triangle
// without area, and its direction follows from the order of the corners.
glm::vec3 Normal(const gfx::Mesh& m, std::size_t t) {
    const glm::vec3 a = m.vertices[m.triangles[t]];
    return glm::cross(m.vertices[m.triangles[t + 1]] - a, m.vertices[m.triangles[t + 2]] - a);
}

TEST(MeshTest, BuiltInShapesHaveTheirSizesAndFaceOutward) {
    struct Size {
        PrimitiveType type;
        glm::vec3 extent;
    };
    const Size sizes[] = {{PrimitiveType::Sphere, {1, 1, 1}},   {PrimitiveType::Capsule, {1, 2, 1}},
                          {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Cube, {1, 1, 1}},
                          {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::string(gfx::PrimitiveName(s.type)));
        auto mesh = gfx::BuiltinMesh(s.type);
        EXPECT_EQ(mesh->Problem(), std::nullopt);
        EXPECT_EQ(mesh->name, gfx::PrimitiveName(s.type));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh->boundsMax()[axis] - mesh->boundsMin()[axis], s.extent[axis], 1e-5f);
            EXPECT_NEAR(mesh->boundsMax()[axis] + mesh->boundsMin()[axis], 0, 1e-5f);  // centred
        }
        // An empty mesh would pass the loop below unnoticed, as there would be nothing to check.
        ASSERT_FALSE(mesh->triangles.empty());
        for (std::size_t t = 0; t < mesh->triangles.size(); t += 3) {
            const glm::vec3 n = Normal(*mesh, t);
            ASSERT_GT(glm::length(n), 0) << "a triangle of no area at " << t;
            // The four solid shapes are convex and centred on the origin, so the way from the
            // origin to a triangle's middle leads outward and the normal must agree with it. Plane
            // and Quad pass through the origin, where that product would be zero, so they are held
            // against a fixed direction.
            const glm::vec3 centre = (mesh->vertices[mesh->triangles[t]] + mesh->vertices[mesh->triangles[t + 1]] +
                                      mesh->vertices[mesh->triangles[t + 2]]) /
                                     3.0f;
            if (s.type == PrimitiveType::Plane)
                ASSERT_GT(n.y, 0);
            else if (s.type == PrimitiveType::Quad)
                ASSERT_LT(n.z, 0);  // toward a camera looking along +Z
            else
                ASSERT_GT(glm::dot(n, centre), 0) << "triangle " << t << " faces in";
        }
    }
    // The bounds alone would also fit a cube; this puts each vertex on a sphere of radius 0.5.
    for (const glm::vec3& v : gfx::BuiltinMesh(PrimitiveType::Sphere)->vertices)
        EXPECT_NEAR(glm::length(v), 0.5f, 1e-5f);
}

TEST(MeshTest, TheBuiltInMeshIsSharedAndAMadeOneIsNew) {
    EXPECT_EQ(gfx::BuiltinMesh(PrimitiveType::Cube), gfx::BuiltinMesh(PrimitiveType::Cube));
    auto made = gfx::MakePrimitiveMesh(PrimitiveType::Cube);
    // The shared mesh is compared by pointer above. A made one is a separate object with equal
    // vertices, so changing it leaves the shared one alone.
    EXPECT_NE(made, gfx::BuiltinMesh(PrimitiveType::Cube));
    EXPECT_EQ(made->vertices, gfx::BuiltinMesh(PrimitiveType::Cube)->vertices);
    for (PrimitiveType type : kAll)
        EXPECT_EQ(gfx::PrimitiveFromName(gfx::PrimitiveName(type)), type);
    EXPECT_EQ(gfx::PrimitiveFromName("cube"), std::nullopt);
}

TEST(MeshTest, AMeshThatCannotBeDrawnSaysWhy) {
    gfx::Mesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.triangles = {0, 1, 2};
    // The base is a mesh that can be drawn. Each step below breaks one rule after the earlier
    // fault has been undone, so the message cannot come from that one.
    EXPECT_EQ(m.Problem(), std::nullopt);
    m.triangles = {0, 1, 3};
    EXPECT_NE(m.Problem()->find("vertex 3 of 3"), std::string::npos);
    m.triangles = {0, 1};
    EXPECT_NE(m.Problem()->find("no multiple of three"), std::string::npos);
    m.triangles = {0, 1, 2};
    // Texture coordinates and colours may be left out altogether, but if given there must be one
    // for each vertex; here there is one for three.
    m.uv = {{0, 0}};
    EXPECT_NE(m.Problem()->find("texture coordinates"), std::string::npos);
    m.uv.clear();
    m.colors = {Color::White(), Color::White()};
    EXPECT_NE(m.Problem()->find("colours"), std::string::npos);
}

TEST_F(EngineTest, PrimitivesCarryAMeshARendererAndAColliderOfTheirShape) {
    RegisterPhysicsComponents(ComponentTypes::Shared());
    Object& sphere = CreatePrimitive(PrimitiveType::Sphere);
    EXPECT_EQ(sphere.name(), "Sphere");
    ASSERT_TRUE(sphere.GetComponent<MeshFilter>());
    EXPECT_EQ(sphere.GetComponent<MeshFilter>()->sharedMesh(), gfx::BuiltinMesh(PrimitiveType::Sphere));
    EXPECT_EQ(sphere.GetComponent<MeshFilter>()->meshName(), "Sphere");
    EXPECT_TRUE(sphere.GetComponent<MeshRenderer>());
    EXPECT_TRUE(sphere.GetComponent<SphereCollider>());
    Object& capsule = CreatePrimitive(PrimitiveType::Capsule);
    ASSERT_TRUE(capsule.GetComponent<BoxCollider>());
    EXPECT_EQ(capsule.GetComponent<BoxCollider>()->size(), glm::vec3(1, 2, 1));

    // A width of 1 scaled by 2 and centred on x = 3 reaches from 2 to 4, and the height of 2 puts
    // the top at y = 1.
    capsule.setLocalPosition({3, 0, 0});
    capsule.setLocalScale({2, 1, 1});
    glm::vec3 lo, hi;
    capsule.GetComponent<MeshRenderer>()->GetBounds(lo, hi);
    EXPECT_NEAR(lo.x, 2, 1e-5f);
    EXPECT_NEAR(hi.x, 4, 1e-5f);
    EXPECT_NEAR(hi.y, 1, 1e-5f);
}

TEST_F(EngineTest, LinesAndMeshesComeFromContent) {
    // The process id in the name keeps test runs that go on side by side out of each other's
    // folder.
    const auto root = std::filesystem::temp_directory_path() / ("mesh-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "templates/Shapes");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before Resources reads it.
    std::ofstream(root / "templates/Shapes/Box.yaml") << R"(name: Box
components:
  - {type: MeshFilter, mesh: Cube}
  - {type: MeshRenderer, cullBackFaces: false}
  - {type: LineRenderer, positions: [[0, 0, 0], [1, 2, 0]], loop: true, width: 2, endWidth: 0.5}
)";
    std::ofstream(root / "templates/Shapes/Bad.yaml") << "name: Bad\ncomponents:\n  - {type: MeshFilter, mesh: Cone}\n";
    Resources::SetRoot(root);
    // The template names its components by type, so the types have to be registered before it is
    // loaded.
    gfx::RegisterGraphicsComponents(ComponentTypes::Shared());
    Object& box = Instantiate(Resources::LoadTemplate("Shapes/Box"));
    EXPECT_EQ(box.GetComponent<MeshFilter>()->sharedMesh(), gfx::BuiltinMesh(PrimitiveType::Cube));
    EXPECT_FALSE(box.GetComponent<MeshRenderer>()->cullBackFaces);
    const LineRenderer& line = *box.GetComponent<LineRenderer>();
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), glm::vec3(1, 2, 0));
    EXPECT_THROW(line.GetPosition(7), std::out_of_range);
    EXPECT_TRUE(line.loop);
    EXPECT_EQ(line.width, 2);
    EXPECT_EQ(line.endWidth, 0.5f);
    // EXPECT_THROW would check only the type; catching the error by hand lets the test look for
    // the file and line of the fault as well. Cone stands on the third line of Bad.yaml.
    try {
        Resources::LoadTemplate("Shapes/Bad");
        ADD_FAILURE() << "a mesh that is no built-in shape loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Bad.yaml:3"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(root);
}

}  // namespace
