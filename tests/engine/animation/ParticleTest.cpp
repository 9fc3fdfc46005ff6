/*
 * Runs particle systems in frames of a tenth of a second and checks when particles are born, how
 * they move and when they leave. System switches off the steady rate and the start speed before
 * the test's own settings apply, so a test gets only the emission it asks for. Outside code may
 * edit the live particles between steps: setting the remaining lifetime to 0 takes one out of the
 * count at once, and the next step removes it from the list.
 */
#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "../core/EngineFixture.h"
#include "engine/animation/ParticleSystem.h"

using namespace engine;

namespace {

/// Pulls its system's particles toward the object's origin after the system's step, and
/// counts those that arrive, as a reward screen pulls coins into its counter.
class Pull : public Component {
public:
    float speed = 5;
    int arrived = 0;

protected:
    void LateFrame() override {
        auto* ps = object().GetComponent<ParticleSystem>();
        for (Particle& p : ps->particles()) {
            // A particle out of life can still be in the list until the next step. Without this
            // check it could be counted as an arrival.
            if (p.remainingLifetime <= 0)
                continue;
            // Arrival is judged by z alone, so the particles have to start at positive z.
            // Returning early here also keeps the division below from meeting a z of 0.
            if (p.position.z <= 0) {
                p.remainingLifetime = 0;
                ++arrived;
                continue;
            }
            const glm::vec3 toward = -p.position;
            // Scales the direction so that the speed along z is exactly `speed`. From (1, 0, 10)
            // at speed 5 the velocity is (-0.5, 0, -5), so x and z reach 0 together after two
            // seconds, however far out the particle began.
            p.velocity = toward * (speed / std::abs(toward.z));
        }
    }
};

class ParticleTest : public EngineTest {
protected:
    ParticleSystem& System(const std::function<void(ParticleSystem&)>& setUp) {
        Object& o = scene().CreateObject("fx");
        return o.AddComponent<ParticleSystem>([&](ParticleSystem& ps) {
            ps.rateOverTime = 0;
            ps.startSpeed = {0, 0};
            // Runs last, so a test can override the two defaults above.
            setUp(ps);
        });
    }
    void Step(int n = 1) { Frames(n, 0.1); }
};

TEST_F(ParticleTest, EmitsByBurstAndRateUpToItsMaximumAndEndsWhenTheyDie) {
    ParticleSystem& burst = System([](ParticleSystem& ps) {
        ps.looping = false;
        ps.duration = 1;
        ps.startLifetime = {0.45f, 0.45f};
        // A burst gives its time and count, then optionally how often it repeats and at what
        // interval: two particles at 0.3 s and two more 0.1 s later.
        ps.bursts = {{0, 5}, {0.3f, 2, 2, 0.1f}};
    });
    Step(1);
    EXPECT_EQ(burst.particleCount(), 5) << "a burst at 0 goes off on the first step";
    Step(3);
    EXPECT_EQ(burst.particleCount(), 9) << "two more at 0.3 s and again at 0.4 s";
    // At 0.6 s the first five are gone, while the four born at 0.3 s and 0.4 s are still within
    // their lifetime.
    Step(2);
    EXPECT_EQ(burst.particleCount(), 4) << "the first five lived their 0.45 s";
    Step(10);
    EXPECT_EQ(burst.particleCount(), 0);
    EXPECT_TRUE(burst.isStopped()) << "a finished system that is not looping stops by itself";

    ParticleSystem& capped = System([](ParticleSystem& ps) {
        ps.maxParticles = 3;
        ps.bursts = {{0, 10}};
    });
    ParticleSystem& rate = System([](ParticleSystem& ps) {
        ps.rateOverTime = 20;
        ps.startLifetime = {10, 10};
    });
    Step(10);
    EXPECT_EQ(capped.particleCount(), 3);
    // Twenty a second for one second. The long lifetime keeps any from dying meanwhile, and the
    // tolerance of 1 allows for rounding in the emission.
    EXPECT_NEAR(rate.particleCount(), 20, 1);
}

TEST_F(ParticleTest, EffectsDrawNothingFromTheGamesSequenceOfChances) {
    // A copy of the shared generator, taken before the effect runs. If the effect drew its random
    // speeds from the shared one, that would have moved ahead and the next numbers would differ.
    Random game = Random::Shared();
    System([](ParticleSystem& ps) {
        ps.startSpeed = {1, 5};
        ps.bursts = {{0, 10}};
    });
    Step(5);
    EXPECT_EQ(Random::Shared().NextUInt(), game.NextUInt());
}

TEST_F(ParticleTest, CallersReadAndWriteParticlesBetweenSteps) {
    ParticleSystem& ps = System([](ParticleSystem& s) {
        s.bursts = {{0, 4}};
        s.startLifetime = {10, 10};
        s.shape = ParticleShape::Point;
    });
    Step(1);
    ASSERT_EQ(ps.particles().size(), 4u);
    for (Particle& p : ps.particles()) {
        p.position = {1, 0, 0};
        p.velocity = {0, 2, 0};
    }
    ps.particles()[0].remainingLifetime = 0;
    EXPECT_EQ(ps.particleCount(), 3) << "a particle out of life no longer counts";
    Step(1);
    ASSERT_EQ(ps.particles().size(), 3u) << "and is gone at the next step";
    // The velocity written above is applied by the step: 2 * 0.1 = 0.2.
    EXPECT_NEAR(ps.particles()[0].position.y, 0.2f, 1e-5f);
    // Only the second step has aged it; the step in which it was born took nothing off the 10
    // seconds.
    EXPECT_NEAR(ps.particles()[0].remainingLifetime, 9.9f, 1e-4f);

    std::array<Particle, 8> copy{};
    // The array has room for eight, and the return value says how many entries were filled.
    ASSERT_EQ(ps.GetParticles(copy), 3);
    copy[1].position = {7, 7, 7};
    // Replaces the whole list, so of the three particles only the two passed in remain.
    ps.SetParticles(std::span<const Particle>(copy.data(), 2));
    ASSERT_EQ(ps.particleCount(), 2);
    EXPECT_EQ(ps.particles()[1].position, glm::vec3(7, 7, 7));
}

TEST_F(ParticleTest, AVacuumPullsEveryParticleIntoItsTarget) {
    ParticleSystem& ps = System([](ParticleSystem& s) {
        s.looping = false;
        s.shape = ParticleShape::Circle;
        s.shapePosition = {0, 0, 10};
        s.bursts = {{0, 12}};
        // Distance over speed gives the travel time, plus one second to spare, so that no particle
        // dies of age on the way.
        s.startLifetime = {10.0f / 5.0f + 1, 10.0f / 5.0f + 1};
    });
    Pull& pull = ps.object().AddComponent<Pull>();
    Step(1);
    for (const Particle& p : ps.particles())
        EXPECT_LE(glm::length(glm::vec2(p.position)), 1 + 1e-4f) << "born on the disc";
    // The first step only bore the particles, so they have moved for 1.9 s and are still about
    // half a unit short.
    Step(19);
    EXPECT_LT(pull.arrived, 12) << "ten units at five a second take two seconds";
    Step(3);
    EXPECT_EQ(pull.arrived, 12);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, SimulationSpaceGravityAndChangesOverLife) {
    ParticleSystem& local = System([](ParticleSystem& s) {
        s.bursts = {{0, 1}};
        s.shape = ParticleShape::Point;
        s.startLifetime = {2, 2};
        s.startSize = {2, 2};
        s.startColor = {Color(1, 0, 0, 1), Color(1, 0, 0, 1)};
        s.sizeOverLifetimeEnabled = true;
        // Curves and gradients over a lifetime run on the fraction lived, from 0 to 1, and not on
        // seconds.
        s.sizeOverLifetime = Curve::Line(0, 1, 1, 0);
        s.colorOverLifetimeEnabled = true;
        s.colorOverLifetime.keys = {{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
    });
    ParticleSystem& world = System([](ParticleSystem& s) {
        s.bursts = {{0, 1}};
        s.shape = ParticleShape::Point;
        s.simulationSpace = SimulationSpace::World;
        s.gravityModifier = 1;
        s.startLifetime = {5, 5};
    });
    Step(1);
    // Moved after the particles were born at the origin, so the two simulation spaces now give
    // different positions.
    local.object().setPosition({5, 0, 0});
    world.object().setPosition({5, 0, 0});
    Step(10);
    std::array<ParticleQuad, 4> quads;
    ASSERT_EQ(local.CollectQuads(quads), 1);
    EXPECT_NEAR(quads[0].center.x, 5, 1e-4f) << "local particles move with their object";
    // One of two seconds has passed, so the start size 2 is multiplied by 0.5.
    EXPECT_NEAR(quads[0].size, 1, 1e-4f) << "half its life: half its size";
    EXPECT_NEAR(quads[0].color.a, 0.5f, 1e-4f);
    EXPECT_EQ(quads[0].color.g, 0) << "the gradient multiplies the start colour";
    ASSERT_EQ(world.CollectQuads(quads), 1);
    EXPECT_NEAR(quads[0].center.x, 0, 1e-4f) << "world particles stay where they were born";
    EXPECT_NEAR(world.particles()[0].velocity.y, -9.81f, 1e-3f);
}

TEST_F(ParticleTest, StopPauseClearAndPlayAgain) {
    ParticleSystem& ps = System([](ParticleSystem& s) {
        s.rateOverTime = 10;
        s.startLifetime = {1, 1};
    });
    Step(5);
    const int alive = ps.particleCount();
    EXPECT_GT(alive, 0);
    ps.Pause();
    // Two seconds is twice the lifetime, so particles that went on ageing would be gone.
    Step(20);
    EXPECT_EQ(ps.particleCount(), alive) << "paused particles neither age nor leave";
    ps.Play();
    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    Step(3);
    EXPECT_GT(ps.particleCount(), 0) << "stopped: the particles live on";
    // With the three steps before, this makes 1.3 s without emission, longer than any particle
    // lives.
    Step(10);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();
    Step(5);
    EXPECT_GT(ps.particleCount(), 0);
    // Passing true clears the living particles at once, with no step in between.
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
}

}  // namespace
