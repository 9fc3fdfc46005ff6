/*
 * Drives the physics world through fixed steps and checks forces, layers, queries, contacts,
 * teleports, sleep and nested steps. Many tests use Recorder, which names the bodies it creates
 * and turns contact events into short strings. Events reach the listener while a step runs, so a
 * test sets up bodies, steps, and then compares the log. Tests that need other behaviour install
 * their own listener in place of the recorder's, and from then on the log holds only what that
 * listener adds.
 */
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/physics/World.h"

namespace engine::physics {
namespace {

using Phase = ContactEvent::Phase;

/// A world without gravity that writes down every event as "<phase> <body name>-<body name>".
struct Recorder {
    World world;
    // Bodies are looked up by address. An entry outlives its body, so after DestroyBody its
    // pointer may only be compared, not followed.
    std::vector<std::pair<const Body*, std::string>> names;
    std::vector<std::string> log;
    // Full copies of the begin events, for tests that check the normal, point or velocity. The
    // shape pointers inside are usable only while those shapes exist.
    std::vector<ContactEvent> begins;

    Recorder() {
        world.setGravity({0, 0});
        // The listener captures this, so a recorder has to stay at the address where it was built.
        world.setContactListener([this](const ContactEvent& e) {
            static const char* phases[] = {"begin", "stay", "end"};
            std::string text = std::string(e.trigger ? "trigger " : "") + phases[int(e.phase)] + " ";
            std::string x = Name(e.a), y = Name(e.b);
            // The smaller name goes first, so the log does not depend on which shape the solver
            // calls a.
            text += x < y ? x + "-" + y : y + "-" + x;
            // Stay events repeat for as long as a contact lasts and would flood the log.
            if (e.phase != Phase::Stay)
                log.push_back(text);
            if (e.phase == Phase::Begin)
                begins.push_back(e);
        });
    }
    Body& Circle(const std::string& name, glm::vec2 at, float radius = 0.5f, BodyType type = BodyType::Dynamic) {
        Body& b = world.CreateBody(type, at);
        b.AddCircle(radius);
        names.emplace_back(&b, name);
        return b;
    }
    std::string Name(const Shape* c) const {
        // An end event carries a null shape when its body was destroyed before the event was sent.
        if (!c)
            return "(gone)";
        for (const auto& [body, name] : names)
            if (body == &c->body())
                return name;
        // Reached for a body that was not created through Circle.
        return "?";
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step();
    }
};

TEST(World, QueuedForcesActAtTheNextStepAndSurviveAVelocityWrite) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity gained in one step by a push of 6 on a body of mass 2, before drag
    };
    // Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the
    // step. The push of 6 on mass 2 thus gives 3 * step, 6 * step, 3 and 6.
    for (const Case& c :
         {Case{ForceMode::Force, 6.0f / 2 * World::step}, Case{ForceMode::Acceleration, 6 * World::step},
          Case{ForceMode::Impulse, 6.0f / 2}, Case{ForceMode::VelocityChange, 6}}) {
        SCOPED_TRACE(int(c.mode));
        World world;
        world.setGravity({0, 0});
        Body& body = world.CreateBody(BodyType::Dynamic);
        body.AddCircle(0.5f);
        body.setMass(2);
        body.setDrag(1);
        body.setVelocity({5, 5});
        body.AddForce({6, 0}, c.mode);
        body.AddForce({0, 6}, c.mode);
        EXPECT_EQ(body.velocity(), glm::vec2(5, 5));  // nothing acts before the step
        body.setVelocity({0, 0});                     // and a velocity write does not erase what waits
        world.Step();
        // With drag 1 a step divides the velocity by 1 + step, after the queued push has been
        // added, so even the fresh push is damped once. The second step damps it again, hence drag
        // * drag below.
        const float drag = 1 / (1 + World::step);
        EXPECT_NEAR(body.velocity().x, c.expected * drag, 1e-5f);
        EXPECT_NEAR(body.velocity().y, c.expected * drag, 1e-5f);
        world.Step();  // a queued push acts once
        EXPECT_NEAR(body.velocity().x, c.expected * drag * drag, 1e-5f);
    }
}

TEST(World, KinematicAndStaticBodiesIgnoreForces) {
    World world;
    Body& kinematic = world.CreateBody(BodyType::Kinematic);
    Body& fixed = world.CreateBody(BodyType::Static);
    kinematic.setVelocity({1, 0});
    for (Body* b : {&kinematic, &fixed})
        b->AddForce({100, 100}, ForceMode::Impulse);
    world.Step();
    EXPECT_EQ(kinematic.velocity(), glm::vec2(1, 0));  // no gravity either
    // A kinematic body still moves by its own velocity: at speed 1 it covers exactly one step's
    // time.
    EXPECT_NEAR(kinematic.position().x, World::step, 1e-6f);
    EXPECT_EQ(fixed.position(), glm::vec2(0, 0));
}

TEST(World, LayersDecideWhoTouches) {
    Recorder r;
    Body& a = r.Circle("a", {0, 0});
    // The centres are 0.9 apart and the radii add up to 1, so the circles overlap by 0.1 from the
    // start.
    Body& b = r.Circle("b", {0.9f, 0});
    a.shapes()[0]->setLayer(3);
    b.shapes()[0]->setLayer(5);
    // Set as (5, 3) and read back as (3, 5): the order of the two layers does not matter.
    r.world.IgnoreLayerCollision(5, 3);
    EXPECT_TRUE(r.world.GetIgnoreLayerCollision(3, 5));
    EXPECT_FALSE(r.world.GetIgnoreLayerCollision(3, 3));
    r.Steps(2);
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(a.position(), glm::vec2(0, 0));  // overlapping, yet not pushed apart

    r.world.IgnoreLayerCollision(3, 5, false);
    r.Steps(1);
    EXPECT_EQ(r.log, std::vector<std::string>{"begin a-b"});
    // Changing the layer of a shape that is already touching must end the contact at the next
    // step, though neither body has moved away.
    b.shapes()[0]->setLayer(4);
    r.world.IgnoreLayerCollision(3, 4);
    r.Steps(1);
    EXPECT_EQ(r.log.back(), "end a-b");

    // Layers run from 0 to 31, so 32 and -1 are refused.
    EXPECT_THROW(r.world.IgnoreLayerCollision(0, 32), std::out_of_range);
    EXPECT_THROW(a.shapes()[0]->setLayer(-1), std::out_of_range);
}

TEST(World, RaysSkipDisabledShapesAndThoseHoldingTheirStart) {
    Recorder r;
    r.Circle("holder", {0, 0}, 1.0f, BodyType::Static);  // holds the start of every ray below
    Body& off = r.Circle("off", {2, 0}, 0.5f, BodyType::Static);
    r.Circle("near", {4, 0}, 0.5f, BodyType::Static);
    Body& masked = r.Circle("masked", {6, 0}, 0.5f, BodyType::Static);
    r.Circle("far", {8, 0}, 0.5f, BodyType::Static);
    off.shapes()[0]->setEnabled(false);
    masked.shapes()[0]->setLayer(7);
    // Every layer except 7, which hides the masked body from the rays that use it.
    const LayerMask mask = allLayers & ~(LayerMask{1} << 7);

    // The direction has length 2, but the distance comes back in world units: the near circle at 4
    // with radius 0.5 is met at 3.5.
    auto first = r.world.Raycast({0, 0}, {2, 0}, 100, mask);
    ASSERT_TRUE(first);
    EXPECT_EQ(r.Name(first->shape), "near");
    EXPECT_NEAR(first->distance, 3.5f, 1e-5f);
    EXPECT_NEAR(first->point.x, 3.5f, 1e-5f);
    EXPECT_NEAR(first->normal.x, -1, 1e-5f);

    std::vector<std::string> all;
    for (const RayHit& h : r.world.RaycastAll({0, 0}, {1, 0}, 100, mask))
        all.push_back(r.Name(h.shape));
    EXPECT_EQ(all, (std::vector<std::string>{"near", "far"}));
    // The surfaces lie at 3.5, 5.5 and 7.5, so a reach of 7.4 stops just short of the last.
    EXPECT_EQ(r.world.RaycastAll({0, 0}, {1, 0}, 7.4f).size(), 2u);  // near and masked; far is beyond reach

    // Three misses: a reach that ends 0.1 before the near circle, a direction of zero length, and
    // a ray upwards where only the holder lies, which is skipped.
    EXPECT_FALSE(r.world.Raycast({0, 0}, {1, 0}, 3.4f));
    EXPECT_FALSE(r.world.Raycast({0, 0}, {0, 0}));
    EXPECT_FALSE(r.world.Raycast({0, 0}, {0, 1}));

    off.shapes()[0]->setEnabled(true);
    EXPECT_EQ(r.Name(r.world.Raycast({0, 0}, {1, 0})->shape), "off");
}

TEST(World, OverlapFindsEnabledShapesOfTheMask) {
    Recorder r;
    r.Circle("a", {0, 0});
    Body& b = r.Circle("b", {1.2f, 0});
    Body& c = r.Circle("c", {-1.2f, 0});
    r.Circle("d", {3, 0});
    b.shapes()[0]->setLayer(2);
    c.shapes()[0]->setEnabled(false);
    auto names = [&](LayerMask mask) {
        std::vector<std::string> out;
        // The query circle reaches b, since 1.2 is less than 0.8 + 0.5. The circle c is equally
        // close but disabled, and d at 3 is out of reach.
        for (Shape* col : r.world.OverlapCircle({0, 0}, 0.8f, mask))
            out.push_back(r.Name(col));
        return out;
    };
    EXPECT_EQ(names(allLayers), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(names(1u << 2), (std::vector<std::string>{"b"}));
}

TEST(World, ContactsArriveInOrderOfImpact) {
    // Three pairs far apart, created in one order and meeting within one step in another. Slow pairs
    // are found touching only at the start of the next step; fast ones would pass through each
    // other within a step unless swept.
    struct Case {
        const char* what;
        float speed, radius;
    };
    for (const Case& c : {Case{"slow", 6, 0.5f}, Case{"fast", 90, 0.25f}}) {
        SCOPED_TRACE(c.what);
        Recorder r;
        const float travel = c.speed * World::step;
        const float meets[] = {0.8f, 0.2f, 0.5f};  // share of the first step after which each pair meets
        for (int i = 0; i < 3; ++i) {
            const float x = 100.0f * i;
            const std::string n = std::to_string(i + 1);
            r.Circle("mover" + n, {x, 0}, c.radius).setVelocity({c.speed, 0});
            // The gap between the surfaces is travel * meets[i], so the pair closes it after that
            // share of the step. Pair 2 meets at 0.2, pair 3 at 0.5 and pair 1 at 0.8, which gives
            // the expected order.
            r.Circle("target" + n, {x + 2 * c.radius + travel * meets[i], 0}, c.radius);
        }
        r.Steps(2);
        // Fatal on purpose: the next check slices three entries and would run past the end of a
        // shorter log.
        ASSERT_GE(r.log.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(r.log.begin(), r.log.begin() + 3),
                  (std::vector<std::string>{"begin mover2-target2", "begin mover3-target3", "begin mover1-target1"}));

        const ContactEvent& e = r.begins[0];
        const float side = r.Name(e.a) == "mover2" ? 1.0f : -1.0f;  // the solver picks the order of a and b
        // The normal points from a to b, and the relative velocity is that of a minus that of b.
        // With the mover as a both are positive in x; with the roles swapped both change sign.
        EXPECT_NEAR(e.normal.x, side, 1e-4f);
        EXPECT_NEAR(e.relativeVelocity.x, side * c.speed, 0.05f * c.speed);
        // Pair 2 starts at x = 100. The expected point is the target's left edge, its centre less
        // one radius.
        EXPECT_NEAR(e.point.x, 100 + 2 * c.radius + travel * 0.2f - c.radius, 0.05f);
    }
}

TEST(World, TriggersReportWithoutPushing) {
    Recorder r;
    Body& zone = r.Circle("zone", {0, 0}, 1.0f, BodyType::Static);
    zone.shapes()[0]->setTrigger(true);
    Body& ball = r.Circle("ball", {-3, 0}, 0.5f);
    ball.setVelocity({6, 0});
    int stays = 0;
    r.world.setContactListener([&](const ContactEvent& e) {
        if (e.phase == Phase::Stay && e.trigger)
            ++stays;
        if (e.phase != Phase::Stay)
            r.log.push_back(std::string(e.trigger ? "trigger " : "") + (e.phase == Phase::Begin ? "begin" : "end"));
    });
    // At 60 steps a second the ball moves 0.1 per step. It touches the zone while its centre is
    // between -1.5 and 1.5, about 30 steps, so more than 10 stays must arrive, and 120 steps carry
    // it well out the other side.
    r.Steps(120);
    EXPECT_EQ(r.log, (std::vector<std::string>{"trigger begin", "trigger end"}));
    EXPECT_GT(stays, 10);
    EXPECT_NEAR(ball.velocity().x, 6, 1e-4f);
}

TEST(World, ListenersMayDestroyWhatLaterEventsName) {
    Recorder r;
    // The hub overlaps left and right by 0.1 each, while those two are 1.8 apart and do not touch.
    // That makes exactly two contacts, both naming the hub.
    Body& hub = r.Circle("hub", {0, 0});
    r.Circle("left", {-0.9f, 0});
    r.Circle("right", {0.9f, 0});
    std::vector<std::string> seen;
    bool destroyed = false;
    r.world.setContactListener([&](const ContactEvent& e) {
        seen.push_back(r.Name(e.a) + "/" + r.Name(e.b));
        // The listener runs again for the end events, when hub refers to a destroyed body, so the
        // flag keeps DestroyBody to one call.
        if (!destroyed) {
            destroyed = true;
            r.world.DestroyBody(hub);
        }
    });
    r.Steps(1);
    // The first begin destroys the hub; the second, which names it, is dropped.
    EXPECT_EQ(seen.size(), 1u);
    r.Steps(1);
    // Both of its contacts end at the next step, with the hub's side empty.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NE(seen[1].find("(gone)"), std::string::npos);
    EXPECT_NE(seen[2].find("(gone)"), std::string::npos);
}

TEST(World, BodiesFollowTeleportsWithoutSweeping) {
    Recorder r;
    r.Circle("wall", {5, 0}, 0.5f, BodyType::Static);
    Body& ball = r.Circle("ball", {0, 0});
    // The straight way from 0 to 10 passes through the wall at 5, so an empty log shows that the
    // jump was not swept.
    ball.setPosition({10, 0});
    ball.setAngle(1);
    r.Steps(1);
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(ball.position(), glm::vec2(10, 0));
    EXPECT_FLOAT_EQ(ball.angle(), 1);
    ball.setPosition({5.8f, 0});  // a teleport onto something touches it at the next step
    r.Steps(1);
    EXPECT_EQ(r.log, std::vector<std::string>{"begin ball-wall"});
}

TEST(World, ATeleportLeavesNoPushFromTheContactsItLeft) {
    // A heap of bodies pressed together carries large impulses in its contacts; moved as a whole,
    // at rest, it must stay at rest.
    Recorder r;
    std::vector<Body*> heap;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            heap.push_back(&r.Circle("", {i - 2.0f, j - 2.0f}));
    for (int step = 0; step < 120; ++step) {
        for (Body* b : heap)
            b->AddForce(-100.0f * b->position());
        r.Steps(1);
    }
    for (Body* b : heap) {
        // All bodies shift by the same amount, so the heap keeps its shape. With the velocities
        // cleared too, a body that moves fast after the next step can have got its speed only from
        // impulses kept in the old contacts.
        b->setPosition(b->position() + glm::vec2(0.05f, 0));
        b->setVelocity({});
        b->setAngularVelocity(0);
    }
    r.Steps(1);
    float fastest = 0;
    for (Body* b : heap)
        fastest = std::max(fastest, glm::length(b->velocity()));
    EXPECT_LT(fastest, 0.05f);
}

TEST(World, ASleepingBodyFallsWhenWhatHeldItGoes) {
    struct Case {
        const char* what;
        // One way of taking the ground from under the box; each has to wake the box.
        std::function<void(Body& ground)> remove;
    };
    for (const Case& c :
         {Case{"disabled", [](Body& g) { g.shapes()[0]->setEnabled(false); }},
          Case{"removed", [](Body& g) { g.RemoveShape(*g.shapes()[0]); }},
          Case{"not simulated", [](Body& g) { g.setSimulated(false); }},
          Case{"destroyed", [](Body& g) { g.world().DestroyBody(g); }}, Case{"on another layer", [](Body& g) {
                                                                                 // The ground must still be on its old layer when the
                                                                                 // pair is switched off, so that the layer change is
                                                                                 // what breaks the contact.
                                                                                 g.world().IgnoreLayerCollision(0, 1);
                                                                                 g.shapes()[0]->setLayer(1);
                                                                             }}}) {
        SCOPED_TRACE(c.what);
        World world;
        Body& ground = world.CreateBody(BodyType::Static, {0, -1});
        ground.AddBox({10, 1});
        Body& box = world.CreateBody(BodyType::Dynamic, {0, 0});
        box.AddBox({1, 1});
        for (int i = 0; i < 120; ++i)
            world.Step();
        // If the box were still awake it would fall anyway, and the case would prove nothing about
        // waking.
        ASSERT_TRUE(box.IsSleeping());
        c.remove(ground);
        for (int i = 0; i < 30; ++i)
            world.Step();
        // A height of -1 is where the ground's centre was, so the box must have dropped through
        // its place.
        EXPECT_LT(box.position().y, -1);
    }
}

TEST(World, KinematicBodiesPushAndAreNotPushed) {
    Recorder r;
    Body& pusher = r.Circle("pusher", {0, 0}, 0.5f, BodyType::Kinematic);
    Body& ball = r.Circle("ball", {1.5f, 0});
    pusher.setVelocity({3, 0});
    r.Steps(60);
    EXPECT_NEAR(pusher.position().x, 3, 1e-3f);
    EXPECT_EQ(pusher.velocity(), glm::vec2(3, 0));
    // The pusher ends at 3 and the radii add up to 1, so the ball must be near 4 or beyond; 0.1 is
    // left for overlap.
    EXPECT_GT(ball.position().x, 3.9f);
    EXPECT_EQ(r.log.front(), "begin ball-pusher");
}

TEST(World, AStepCannotRunInsideAnother) {
    Recorder r;
    r.Circle("a", {0, 0});
    r.Circle("b", {0.9f, 0});
    bool threw = false;
    r.world.setContactListener([&](const ContactEvent&) {
        // Caught inside the listener, so the exception does not travel through the outer step that
        // is still running.
        try {
            r.world.Step();
        } catch (const std::logic_error&) {
            threw = true;
        }
    });
    r.Steps(1);
    EXPECT_TRUE(threw);
    r.Steps(1);  // and the world goes on
    // Refused inner steps are not counted: two outer steps give 2.
    EXPECT_EQ(r.world.stepCount(), 2u);
}

}  // namespace
}  // namespace engine::physics
