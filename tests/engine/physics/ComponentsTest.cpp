/*
 * Physics components run inside a real engine here, and the tests check how bodies, colliders,
 * objects, contact hooks and queries agree. Most tests build balls, which have a body, and posts,
 * which have only a collider, then set velocities and run frames. Gravity is off in the fixture,
 * so motion comes from what a test sets and from contacts. Contact hooks write to one shared log
 * in the order they are called, which lets a test check both sides of a contact and their order.
 */
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

/// Writes the contact hooks it receives as "<own object> <hook> <other object>".
class Contacts : public Component {
public:
    std::vector<std::string>* log = nullptr;
    std::vector<Collision> began;
    std::function<void(const Collision&)> onBegan;

protected:
    void Note(const std::string& hook, const Object& other) {
        if (log)
            log->push_back(object().name() + " " + hook + " " + other.name());
    }
    void CollisionBegan(const Collision& c) override {
        began.push_back(c);
        Note("began", c.object());
        // Runs last because it may destroy the other object, whose name the log line above still
        // needs.
        if (onBegan)
            onBegan(c);
    }
    void CollisionEnded(const Collision& c) override { Note("ended", c.object()); }
    void TriggerBegan(Collider& other) override { Note("entered", other.object()); }
    void TriggerEnded(Collider& other) override { Note("left", other.object()); }
};

class Physics3D : public EngineTest {
protected:
    Physics3D() { Physics::setGravity({0, 0, 0}); }

    /// A ball of radius 0.5 with a body, at `at`.
    Rigidbody& Ball(const std::string& name, glm::vec3 at) {
        Object& o = scene().CreateObject(name);
        o.setPosition(at);
        o.AddComponent<SphereCollider>();
        o.AddComponent<Contacts>().log = &log;
        // The body comes after the collider and takes up the one already there.
        // CollidersBelowABodyBelongToIt covers the opposite order.
        return o.AddComponent<Rigidbody>();
    }
    /// A sphere of radius 0.5 without a body.
    SphereCollider& Post(const std::string& name, glm::vec3 at) {
        Object& o = scene().CreateObject(name);
        o.setPosition(at);
        o.AddComponent<Contacts>().log = &log;
        return o.AddComponent<SphereCollider>();
    }

    std::vector<std::string> log;
};

TEST_F(Physics3D, BodiesAndObjectsFollowEachOther) {
    Rigidbody& ball = Ball("ball", {0, 0, 3});
    ball.setMass(2);
    ball.AddForce({4, 0, 0}, ForceMode::Impulse);
    ball.setVelocity({0, 0, 0});  // the impulse waits for the step and survives this
    Frames(1);
    // An impulse of 4 on a mass of 2 gives a speed of 2, and the object has already moved by one
    // step of it.
    EXPECT_NEAR(ball.velocity().x, 2, 1e-4f);
    EXPECT_NEAR(ball.object().position().x, 2 * Time::fixedDeltaTime, 1e-5f);
    EXPECT_EQ(ball.object().position().z, 3);  // z is the object's own

    ball.object().setPosition({10, 5, 3});  // moved by its object: a teleport at the next step
    ball.object().setRotation(glm::angleAxis(1.0f, glm::vec3(0, 0, 1)));
    Frames(1);
    EXPECT_NEAR(ball.position().x, 10 + 2 * Time::fixedDeltaTime, 1e-4f);
    EXPECT_NEAR(ball.position().y, 5, 1e-5f);

    ball.setAngularVelocity({0, 0, 3});
    Frames(30);
    const glm::vec3 x = ball.object().rotation() * glm::vec3(1, 0, 0);
    // About 1 + 3 * 0.5 * 0.96 = 2.44 radians, which is below pi, so atan2 does not wrap round.
    EXPECT_NEAR(std::atan2(x.y, x.x), 1 + 3 * 30 * Time::fixedDeltaTime * 0.96f, 0.05f);  // less a little drag

    ball.object().setActive(false);  // out of the physics, and it forgets its motion
    EXPECT_FALSE(Physics::Raycast({20, 5, 0}, {-1, 0, 0}));
    ball.object().setActive(true);
    EXPECT_EQ(ball.velocity(), glm::vec3(0));
    EXPECT_TRUE(Physics::Raycast({20, 5, 0}, {-1, 0, 0}));
}

TEST_F(Physics3D, ForcesFromThePhysicsStepActInThatStep) {
    struct Pusher : Component {
        // If this hook ran after the world's step, the force would wait for the next one and the
        // speed checked below would still be zero.
        void PhysicsStep() override { object().GetComponent<Rigidbody>()->AddForce({60, 0, 0}); }
    };
    Rigidbody& ball = Ball("ball", {0, 0, 0});
    ball.object().AddComponent<Pusher>();
    Frames(1);  // started in this frame, pushed in its step
    EXPECT_NEAR(ball.velocity().x, 60 * Time::fixedDeltaTime, 1e-4f);
}

TEST_F(Physics3D, ContactsReachBothSidesInOrderOfImpact) {
    // A fast shot along x towards a row of posts, the nearest created last.
    Rigidbody& shot = Ball("shot", {-10, 0, 0});
    // Created at 3.6, 2.4 and 1.2, against the order of impact. The shot covers 1.5 in a sixtieth
    // of a second, more than the space between posts, so the nearest is met first only if contacts
    // follow the path and not the order of creation.
    for (int i = 3; i >= 1; --i)
        Post("post" + std::to_string(i), {1.2f * i, 0, 0});
    shot.setVelocity({90, 0, 0});
    Frames(20);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "shot began post1");
    EXPECT_EQ(log[1], "post1 began shot");

    const Collision& c = shot.object().GetComponent<Contacts>()->began.at(0);
    EXPECT_EQ(c.thisCollider, shot.object().GetComponent<SphereCollider>());
    EXPECT_EQ(c.body(), nullptr);
    EXPECT_NEAR(c.normal.x, -1, 1e-3f);  // from the post towards the shot
    // The near side of the first post: 1.2 - 0.5.
    EXPECT_NEAR(c.point.x, 0.7f, 0.05f);
    // This is the speed of approach, positive along the shot's way. After hitting a fixed post
    // head on, the shot would no longer have it.
    EXPECT_GT(c.relativeVelocity.x, 60);
}

TEST_F(Physics3D, CollidersBelowABodyBelongToIt) {
    // A body whose collider sits on a child: the body's object hears of its contacts too.
    Object& piece = scene().CreateObject("piece");
    piece.AddComponent<Contacts>().log = &log;
    Rigidbody& body = piece.AddComponent<Rigidbody>();
    Object& rim = scene().CreateObject("rim", &piece);
    rim.setLocalPosition({1, 0, 0});
    SphereCollider& col = rim.AddComponent<SphereCollider>();
    Post("post", {2.8f, 0, 0});
    // No frame has run yet: the collider finds the body on its parent as soon as it is added.
    EXPECT_EQ(col.attachedBody(), &body);

    auto hit = Physics::Raycast({0, 5, 0}, {0, -1, 0}, 100);
    EXPECT_FALSE(hit);  // nothing at the body's own place
    hit = Physics::Raycast({1, 5, 0}, {0, -1, 0}, 100);
    ASSERT_TRUE(hit);
    // The hit names the body's object, while its collider is still the one on the child.
    EXPECT_EQ(&hit->object(), &piece);
    EXPECT_EQ(hit->collider, &col);

    body.setVelocity({3, 0, 0});
    Frames(20);
    // The rim's edge starts at 1.5 and the post's at 2.3, so at speed 3 they meet after about 16
    // frames. The hook is on the parent, which is why the line says "piece".
    EXPECT_EQ(log.front(), "piece began post");
    EXPECT_NEAR(rim.position().x - piece.position().x, 1, 1e-4f);

    DestroyImmediate(body);  // the collider then stands alone where it is
    EXPECT_EQ(col.attachedBody(), nullptr);
    EXPECT_TRUE(Physics::Raycast({rim.position().x, 5, 0}, {0, -1, 0}, 100));
}

TEST_F(Physics3D, RaysSkipDisabledCollidersAndMaskedLayers) {
    SphereCollider& near = Post("near", {2, 0, 0});
    SphereCollider& middle = Post("middle", {4, 0, 0});
    Post("far", {6, 0, 0});
    near.setEnabled(false);
    middle.object().setLayer(9);
    const LayerMask mask = everyLayer & ~(1u << 9);
    auto hit = Physics::Raycast({0, 0, 5}, {1, 0, 7}, 100, mask);  // z of both is ignored
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "far");
    // The far post's centre is at 6 and its radius is 0.5. The z part of the direction must not
    // shorten the way measured in the plane.
    EXPECT_NEAR(hit->distance, 5.5f, 1e-4f);
    // No mask is given, so middle counts again beside far. The disabled one stays out.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}).size(), 2u);
    // Far's edge is 1.5 away, just beyond the ray's length of 1.4.
    EXPECT_FALSE(Physics::Raycast({4, 0, 0}, {1, 0, 0}, 1.4f));  // starts inside middle, which it skips
    // Middle is 0.8 from the circle's centre, less than the two radii together, and far is more
    // than 2 away.
    EXPECT_EQ(Physics::OverlapSphere({4, 0.8f, 0}, 0.5f).size(), 1u);
}

TEST_F(Physics3D, CollidersFollowTheirObjectsScaleAndLayer) {
    SphereCollider& post = Post("post", {0, 0, 0});
    // No frame runs in this test, so queries must see changes of scale and layer at once. The
    // radius is now 0.05 and a ray at 0.2 misses.
    post.object().setLocalScale({0.1f, 0.1f, 0.1f});
    EXPECT_FALSE(Physics::Raycast({0.2f, 5, 0}, {0, -1, 0}));
    post.object().setLocalScale({1, 2, 1});  // the largest scale counts
    // The radius is now 0.5 * 2 = 1. Going by the x scale alone it would be 0.5, and the ray at
    // 0.9 would miss.
    EXPECT_TRUE(Physics::Raycast({0.9f, 5, 0}, {0, -1, 0}));
    post.object().setLayer(4);
    EXPECT_FALSE(Physics::Raycast({0.9f, 5, 0}, {0, -1, 0}, 100, 1u << 3));
    EXPECT_TRUE(Physics::Raycast({0.9f, 5, 0}, {0, -1, 0}, 100, 1u << 4));
}

TEST_F(Physics3D, LayersThatIgnoreEachOtherPassThrough) {
    Rigidbody& ball = Ball("ball", {0, 0, 0});
    SphereCollider& post = Post("post", {3, 0, 0});
    ball.object().setLayer(1);
    post.object().setLayer(2);
    Physics::IgnoreLayerCollision(1, 2);
    ball.setVelocity({6, 0, 0});
    Frames(90);
    EXPECT_TRUE(log.empty());
    // In 90 frames the ball covers about 9. A post that collided would have held it at 2.
    EXPECT_GT(ball.position().x, 6);
}

TEST_F(Physics3D, TriggersTellBothSides) {
    Rigidbody& ball = Ball("ball", {-3, 0, 0});
    Post("zone", {0, 0, 0}).setIsTrigger(true);
    ball.setVelocity({6, 0, 0});
    Frames(90);
    // The ball touches the zone from -1 to 1 and ends well past it, so each side hears one entry
    // and one exit, the moving ball first.
    EXPECT_EQ(log,
              (std::vector<std::string>{"ball entered zone", "zone entered ball", "ball left zone", "zone left ball"}));
    EXPECT_NEAR(ball.velocity().x, 6, 1e-4f);
}

TEST_F(Physics3D, AHookMayDestroyWhatItTouched) {
    Rigidbody& ball = Ball("ball", {0, 0, 0});
    Post("a", {1.1f, 0.3f, 0});
    Post("b", {1.1f, -0.3f, 0});
    // Both posts are the same distance from the ball's path, and at 0.2 a frame it reaches them
    // within the first one. The destruction therefore happens while contacts are still being told.
    ball.object().GetComponent<Contacts>()->onBegan = [](const Collision& c) { DestroyImmediate(c.object()); };
    ball.setVelocity({12, 0, 0});
    Frames(30);
    // The first post met is destroyed in its hook; the other may still be met, but nothing is told
    // of the destroyed one again.
    std::vector<std::string> ballSide;
    for (const auto& line : log)
        if (line.starts_with("ball"))
            ballSide.push_back(line);
    // front() below needs at least one line.
    ASSERT_FALSE(ballSide.empty());
    EXPECT_EQ(std::count(ballSide.begin(), ballSide.end(), ballSide.front()), 1);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& l) { return l.find("ended") != l.npos; }), 0);
}

TEST_F(Physics3D, KinematicBodiesMoveOnlyWithTheirObjects) {
    Rigidbody& pusher = Ball("pusher", {0, 0, 0});
    pusher.setIsKinematic(true);
    pusher.setVelocity({5, 0, 0});  // ignored
    Rigidbody& ball = Ball("ball", {1.2f, 0, 0});
    for (int i = 1; i <= 60; ++i) {
        pusher.object().setPosition({0.05f * i, 0, 0});
        Frames(1);
    }
    // Sixty moves of 0.05 make 3. Had the velocity counted, the body would be elsewhere.
    EXPECT_NEAR(pusher.position().x, 3, 1e-4f);
    EXPECT_GT(ball.position().x, 3.9f);
    pusher.setIsKinematic(false);
    ball.object().setPosition({3, 0, 0});
    ball.setVelocity({-3, 0, 0});
    Frames(30);
    EXPECT_LT(pusher.position().x, 2.9f);  // dynamic again: pushed
}

TEST_F(Physics3D, TwoDimensionalBodiesShareTheWorld) {
    Object& o = scene().CreateObject("disc");
    o.AddComponent<CircleCollider2D>().setRadius(0.5f);
    o.AddComponent<Contacts>().log = &log;
    Rigidbody2D& disc = o.AddComponent<Rigidbody2D>();
    Post("post", {3, 0, 0});
    // Degrees per second here, where the 3D body takes radians. Half a second gives at most about
    // 45, and the check for 30 leaves room for drag and the contact.
    disc.setAngularVelocity(90);
    disc.setVelocity({6, 0});
    Frames(30);
    EXPECT_EQ(log.front(), "disc began post");
    const glm::vec3 x = o.rotation() * glm::vec3(1, 0, 0);
    EXPECT_GT(disc.rotation(), 30);  // degrees, and the object turns with it
    EXPECT_NEAR(disc.rotation(), glm::degrees(std::atan2(x.y, x.x)), 1e-3f);

    disc.setBodyType(RigidbodyType2D::Kinematic);
    // Unlike the 3D kinematic body above, this one is not moved through its object, so the whole
    // way comes from the velocity.
    disc.setVelocity({0, 1});
    const float from = disc.position().y;
    Frames(60);
    EXPECT_NEAR(disc.position().y - from, 1, 1e-3f);  // a 2D kinematic body moves by its velocity
    disc.setSimulated(false);
    // The ray comes straight down on the disc. The post begins at 2.5, to the right of it, so only
    // the disc itself could be hit.
    EXPECT_FALSE(Physics2D::Raycast(disc.position() + glm::vec2(0, 3), {0, -1}));
}

TEST(PhysicsEngines, ANewEngineGetsAFreshWorld) {
    // The first engine is gone before the second starts. A ball left over from it would make the
    // ray below find two.
    for (int round = 0; round < 2; ++round) {
        ManualClock clock;
        Engine engine(clock);
        Physics::setGravity({0, -10, 0});
        Object& o = engine.activeScene().CreateObject("ball");
        o.AddComponent<SphereCollider>();
        Rigidbody& ball = o.AddComponent<Rigidbody>();
        engine.RunFrames(clock, 60);
        // One second of falling: 10 * 1 * 1 / 2 = 5. Moving in steps lands slightly off that,
        // hence the tolerance.
        EXPECT_NEAR(ball.position().y, -5, 0.3f) << "round " << round;
        EXPECT_EQ(Physics::RaycastAll({0, 10, 0}, {0, -1, 0}).size(), 1u);
    }
}

}  // namespace
