// Shots into a settled board of pieces, as the game plays them: forty pieces of mass 3 to 4 and
// drag 1, pulled towards the centre every step and held under a speed cap, and a shot from the
// aiming circle whose impulse is given just before the field stops it.

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "BoardGeometry.h"
#include "engine/physics/World.h"

namespace engine::physics {
namespace {

using namespace board;

struct Shot {
    int met = -1;  // the piece the shot touched first, -1 for none
    // Worked out from where the pieces stood just before the shot, not from the places saved after
    // settling.
    Sweep sweep;
};

// One board serves many shots. The constructor lets the pieces settle and saves their places, and
// each call of Fire puts them back, so one shot's disorder does not reach the next.
class Board {
public:
    explicit Board(unsigned seed) : rng(seed) {
        world.setGravity({0, 0});
        while (pieces.size() < 40) {
            // Braces evaluate their parts from left to right, so x is drawn before y with every
            // compiler and a seed keeps its layout. Points outside the circle of 5, or less than a
            // diameter from an earlier piece, are drawn again.
            const glm::vec2 p{Uniform(-5, 5), Uniform(-5, 5)};
            if (glm::length(p) > 5 || std::any_of(pieces.begin(), pieces.end(),
                                                  [&](Body* b) { return glm::length(b->position() - p) < 2 * radius; }))
                continue;
            Body& b = world.CreateBody(BodyType::Dynamic, p);
            b.AddCircle(radius);
            b.setMass(Uniform(3, 4));
            b.setDrag(1);
            pieces.push_back(&b);
        }
        for (int i = 0; i < 1200 && !Settled(); ++i)
            Step();
        for (Body* b : pieces)
            settled.push_back(b->position());
    }

    bool Settled() const {
        // New bodies are at rest, so without the minimum step count a board would pass as settled
        // before the pull had moved anything.
        return world.stepCount() > 60 &&
               std::all_of(pieces.begin(), pieces.end(), [](Body* b) { return glm::length(b->velocity()) < 0.02f; });
    }

    Shot Fire(float angle) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            pieces[i]->setPosition(settled[i]);
            pieces[i]->setVelocity({});
            pieces[i]->setAngularVelocity(0);
        }
        // The pieces were put back with no motion, so they get half a second's worth of steps to
        // lean on each other again before their places are read.
        for (int i = 0; i < 30; ++i)
            Step();
        std::vector<glm::vec2> standing;
        for (Body* b : pieces)
            standing.push_back(b->position());
        const glm::vec2 from = aimRadius * glm::vec2(std::cos(angle), std::sin(angle));
        const glm::vec2 dir = -glm::normalize(from);
        Body& shot = world.CreateBody(BodyType::Dynamic, from);
        Shape& shotShape = shot.AddCircle(radius);
        shot.setMass(3.5f);
        shot.setDrag(1);
        // The impulse waits for the next step, so clearing the velocity afterwards does not cancel
        // it. The shot leaves at about 100 / 3.5 = 28.6.
        shot.AddForce(dir * shotImpulse, ForceMode::Impulse);
        shot.setVelocity({});  // the field stops a piece it finds outside, right after the shot

        int met = -1;
        world.setContactListener([&](const ContactEvent& e) {
            // Only the first touch counts, and the shot may be either side of the event.
            if (met >= 0 || e.phase != ContactEvent::Phase::Begin || (e.a != &shotShape && e.b != &shotShape))
                return;
            const Body& other = (e.a == &shotShape ? e.b : e.a)->body();
            met = int(std::find(pieces.begin(), pieces.end(), &other) - pieces.begin());
        });
        for (int i = 0; i < 120 && met < 0; ++i) {
            if (glm::length(shot.position()) >= radius + fieldRadius)
                shot.AddForce(Pull(shot.position(), 6.3f * std::pow(radius, 0.33f)));
            Step();
        }
        // The listener refers to locals of this call, so it must not outlive it.
        world.setContactListener(nullptr);
        world.DestroyBody(shot);

        return {met, Sweep(from, dir, standing)};
    }

    World world;
    std::vector<Body*> pieces;
    std::vector<glm::vec2> settled;

private:
    float Uniform(float lo, float hi) { return board::Uniform(rng, lo, hi); }

    void Step() {
        const float scale = std::pow(radius, 0.33f);
        for (Body* b : pieces) {
            const glm::vec2 f = Pull(b->position(), scale);
            // Pull gives at least 4 * 0.8 = 3.2 here, except exactly at the centre, where it is
            // zero. Only a piece at the centre is skipped.
            if (glm::length(f) > 0.08f)
                b->AddForce(f);
            // This caps the speed left by the previous step. The shot is not among the pieces and
            // keeps its full speed.
            if (glm::length(b->velocity()) > 1.1f)
                b->setVelocity(glm::normalize(b->velocity()) * 1.1f);
        }
        world.Step();
    }

    std::mt19937 rng;
};

TEST(Board, EveryShotMeetsTheGeometricallyFirstPiece) {
    for (unsigned seed : {1u, 2u, 3u}) {
        Board board(seed);
        ASSERT_TRUE(board.Settled()) << "seed " << seed;
        for (int k = 0; k < 120; ++k) {
            // Steps of 3 degrees, starting about 1.1 degrees off the x axis, so no shot runs
            // exactly along an axis.
            const float angle = 6.2831853f * (k + 0.37f) / 120;
            const Shot shot = board.Fire(angle);
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", angle " << angle);
            // Without a piece squarely in the way firstSolid stays infinite, and Fits would then
            // accept any piece met.
            ASSERT_TRUE(std::isfinite(shot.sweep.firstSolid));  // the board is dense enough to be met from anywhere
            EXPECT_TRUE(shot.sweep.Fits(shot.met)) << "met piece " << shot.met;
        }
    }
}

TEST(Board, TheSameSeedPlaysTheSame) {
    auto play = [](unsigned seed) {
        Board board(seed);
        std::vector<float> trace;
        for (int k = 0; k < 12; ++k)
            trace.push_back(float(board.Fire(0.5f * k).met));
        // The pieces' places after the last shot show differences too small to change which piece
        // was met. They are compared exactly, without a tolerance.
        for (Body* b : board.pieces) {
            trace.push_back(b->position().x);
            trace.push_back(b->position().y);
        }
        return trace;
    };
    const auto first = play(9);
    EXPECT_EQ(first, play(9));
    EXPECT_NE(first, play(10));
}

}  // namespace
}  // namespace engine::physics
