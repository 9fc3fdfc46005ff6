/*
 * Writes a template with two levels of objects to a temporary directory, loads it through
 * Resources and checks that the values in the YAML reach the components and their native shapes
 * and bodies. Component types are registered first, since the loader has to know the names given
 * under type.
 */
#include <filesystem>
#include <fstream>

#include "engine/content/Resources.h"
#include "engine/core/EngineFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

TEST_F(EngineTest, ContentSetsThePhysicsComponents) {
    RegisterPhysicsComponents(ComponentTypes::Shared());
    const auto root = std::filesystem::temp_directory_path() / ("physics-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "templates");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // LoadTemplate reads the file.
    std::ofstream(root / "templates" / "Piece.yaml") << R"(name: Piece
components:
  - type: Rigidbody
    mass: 3.5
    drag: 1
    useGravity: false
    isKinematic: true
    freezeRotation: true
  - type: SphereCollider
    radius: 0.6
    center: [0.1, 0, 0]
    isTrigger: true
children:
  - name: Disc
    components:
      - type: Rigidbody2D
        bodyType: 1
        gravityScale: 0
      - type: CircleCollider2D
        offset: [0, 0.2]
      - type: BoxCollider
        size: [2, 1, 1]
)";
    Resources::SetRoot(root);
    Object& piece = Instantiate(Resources::LoadTemplate("Piece"));
    // Everything below reads the instantiated objects, so the directory can go now and a failed
    // check leaves no files behind.
    std::filesystem::remove_all(root);

    const Rigidbody& body = *piece.GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(body.mass(), 3.5f);
    EXPECT_FLOAT_EQ(body.drag(), 1);
    EXPECT_FALSE(body.useGravity());
    EXPECT_TRUE(body.isKinematic());
    EXPECT_TRUE(body.freezeRotation());
    EXPECT_FLOAT_EQ(body.native()->mass(), 3.5f);
    const SphereCollider& sphere = *piece.GetComponent<SphereCollider>();
    EXPECT_FLOAT_EQ(sphere.radius(), 0.6f);
    EXPECT_TRUE(sphere.isTrigger());
    EXPECT_FLOAT_EQ(sphere.native()->offset().x, 0.1f);

    const Object& disc = *piece.FindChild("Disc");
    EXPECT_EQ(disc.GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(disc.GetComponent<Rigidbody2D>()->gravityScale(), 0);
    EXPECT_FLOAT_EQ(disc.GetComponent<CircleCollider2D>()->offset().y, 0.2f);
    // The 2D shape takes x and y of the size [2, 1, 1]; z is dropped.
    EXPECT_EQ(disc.GetComponent<BoxCollider>()->native()->size(), glm::vec2(2, 1));
    EXPECT_EQ(disc.GetComponent<BoxCollider>()->attachedBody(), disc.GetComponent<Rigidbody2D>());
}

}  // namespace
