// Shots into a settled board of pieces, as the game plays them: forty pieces of mass 3 to 4 and
// drag 1, pulled towards the centre every step and held under a speed cap, and a shot from the
// aiming circle whose impulse is given just before the field stops it.

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/physics/World.h"

namespace engine::physics {
namespace {

constexpr float radius = 0.5f;
constexpr float fieldRadius = 5.25f;
constexpr float aimRadius = 10;

/// The field's pull: strongest at the centre, 10 there and 4 from the rim on.
glm::vec2 Pull(glm::vec2 p, float scale) {
    const float d = glm::length(p);
    if (d == 0)
        return {};
    const float k = std::min(d / fieldRadius, 1.0f);
    return -p / d * 10.0f * (1.0f - 0.6f * k) * scale;
}

struct Shot {
    int met = -1;                 // the piece the shot touched first, -1 for none
    std::vector<float> touchAt;   // how far the shot's centre travels before touching each piece
    float firstSolid = INFINITY;  // the shortest such travel among pieces it meets more than barely
};

class Board {
public:
    explicit Board(unsigned seed) : rng(seed) {
        world.setGravity({0, 0});
        while (pieces.size() < 40) {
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
        return world.stepCount() > 60 &&
               std::all_of(pieces.begin(), pieces.end(), [](Body* b) { return glm::length(b->velocity()) < 0.02f; });
    }

    Shot Fire(float angle) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            pieces[i]->setPosition(settled[i]);
            pieces[i]->setVelocity({});
            pieces[i]->setAngularVelocity(0);
        }
        for (int i = 0; i < 30; ++i)
            Step();
        std::vector<glm::vec2> standing;
        for (Body* b : pieces)
            standing.push_back(b->position());
        const glm::vec2 from = aimRadius * glm::vec2(std::cos(angle), std::sin(angle));
        const glm::vec2 dir = -glm::normalize(from);
        Body& shot = world.CreateBody(BodyType::Dynamic, from);
        Collider& shotCollider = shot.AddCircle(radius);
        shot.setMass(3.5f);
        shot.setDrag(1);
        shot.AddForce(dir * 100.0f, ForceMode::Impulse);
        shot.setVelocity({});  // the field stops a piece it finds outside, right after the shot

        Shot result;
        world.setContactListener([&](const ContactEvent& e) {
            if (result.met >= 0 || e.phase != ContactEvent::Phase::Begin ||
                (e.a != &shotCollider && e.b != &shotCollider))
                return;
            const Body& other = (e.a == &shotCollider ? e.b : e.a)->body();
            result.met = int(std::find(pieces.begin(), pieces.end(), &other) - pieces.begin());
        });
        for (int i = 0; i < 120 && result.met < 0; ++i) {
            if (glm::length(shot.position()) >= radius + fieldRadius)
                shot.AddForce(Pull(shot.position(), 6.3f * std::pow(radius, 0.33f)));
            Step();
        }
        world.setContactListener(nullptr);
        world.DestroyBody(shot);

        // The shot's circle swept along its line against the board as it stood.
        for (glm::vec2 c : standing) {
            const glm::vec2 s = from - c;
            const float b = glm::dot(s, dir), disc = b * b - (glm::dot(s, s) - 4 * radius * radius);
            const float t = disc >= 0 ? -b - std::sqrt(disc) : INFINITY;
            result.touchAt.push_back(t);
            const float depth = 2 * radius - std::sqrt(std::max(0.0f, glm::dot(s, s) - b * b));
            if (depth > 0.02f)
                result.firstSolid = std::min(result.firstSolid, t);
        }
        return result;
    }

    World world;
    std::vector<Body*> pieces;
    std::vector<glm::vec2> settled;

private:
    float Uniform(float lo, float hi) { return lo + (hi - lo) * float(rng() >> 8) / 16777216.0f; }

    void Step() {
        const float scale = std::pow(radius, 0.33f);
        for (Body* b : pieces) {
            const glm::vec2 f = Pull(b->position(), scale);
            if (glm::length(f) > 0.08f)
                b->AddForce(f);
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
            const float angle = 6.2831853f * (k + 0.37f) / 120;
            const Shot shot = board.Fire(angle);
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", angle " << angle);
            ASSERT_TRUE(std::isfinite(shot.firstSolid));  // the board is dense enough to be met from anywhere
            ASSERT_GE(shot.met, 0);
            // The piece met must be touched no later than the first piece met squarely; a graze
            // shallower than the solver's tolerance, or a tie within a hundredth, may go either way.
            EXPECT_LE(shot.touchAt[shot.met], shot.firstSolid + 0.01f);
        }
    }
}

TEST(Board, TheSameSeedPlaysTheSame) {
    auto play = [](unsigned seed) {
        Board board(seed);
        std::vector<float> trace;
        for (int k = 0; k < 12; ++k)
            trace.push_back(float(board.Fire(0.5f * k).met));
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
