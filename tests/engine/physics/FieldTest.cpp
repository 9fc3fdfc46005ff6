// The board as the game builds it: pieces are objects under a canvas, each with a rigid body and a
// sphere collider; a field component pulls them in its physics step and holds them under a speed
// cap; the shot learns what it met from its contact hook.

#include <random>

#include "BoardGeometry.h"
#include "engine/core/EngineFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using namespace board;

namespace {

// Acts on raw pointers that the test fills in: pieces stays fixed after Build, while shot is set
// only while a shot is in flight.
class Field : public Component {
public:
    std::vector<Rigidbody*> pieces;
    Rigidbody* shot = nullptr;

protected:
    void PhysicsStep() override {
        const float scale = std::pow(radius, 0.33f);
        for (Rigidbody* p : pieces) {
            const glm::vec2 f = Pull(Flat(p->position()), scale);
            // Pulls of 0.08 or less are dropped, so a piece close to balance is left to its drag
            // and can come to rest.
            if (glm::length(f) > 0.08f)
                p->AddForce({f, 0});
            if (glm::length(p->velocity()) > 1.1f)
                p->setVelocity(glm::normalize(p->velocity()) * 1.1f);
        }
        // Inside this distance the shot gets no pull, so it flies straight and can be compared
        // with a straight sweep.
        if (shot && glm::length(Flat(shot->position())) >= radius + fieldRadius)
            shot->AddForce({Pull(Flat(shot->position()), 6.3f * scale), 0});
    }
    // Drops the depth: pieces lie at z 2 and the shot at z 0, yet distances and pulls are taken in
    // the plane.
    static glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.y}; }
};

class FirstHit : public Component {
public:
    Object* met = nullptr;

protected:
    void CollisionBegan(const Collision& c) override {
        // Only the first contact counts; later ones in the same flight must not replace it.
        if (!met)
            met = &c.object();
    }
};

class FieldTest : public EngineTest {
protected:
    void Build(unsigned seed) {
        std::mt19937 rng(seed);
        Physics::setGravity({0, 0, 0});
        field = &scene().CreateObject("field").AddComponent<Field>();
        canvas = &scene().CreateObject("canvas");
        canvas->setPosition({0, 0, 2});
        // Draws points in a square and rejects those more than 5 from the centre or overlapping a
        // placed piece, until 40 fit. The loop has no other exit, so a larger radius or count
        // could keep it running forever.
        while (field->pieces.size() < 40) {
            const glm::vec3 p{Uniform(rng, -5, 5), Uniform(rng, -5, 5), 2};
            if (glm::length(p) > 5 || std::any_of(field->pieces.begin(), field->pieces.end(), [&](Rigidbody* b) {
                    return glm::distance(glm::vec2(b->position()), glm::vec2(p)) < 2 * radius;
                }))
                continue;
            Object& o = scene().CreateObject("piece", canvas);
            o.setPosition(p);
            o.AddComponent<SphereCollider>();
            Rigidbody& body = o.AddComponent<Rigidbody>();
            body.setUseGravity(false);
            body.setMass(Uniform(rng, 3, 4));
            body.setDrag(1);
            field->pieces.push_back(&body);
        }
        Settle(1200);
        for (Rigidbody* b : field->pieces)
            settled.push_back(b->position());
    }

    // Runs up to most frames and returns early once all pieces are slower than 0.02. The test
    // starts at i = 31 because pieces begin at rest and would pass at once. With most = 30, as in
    // Fire, it is not reached and exactly 30 frames run.
    void Settle(int most) {
        for (int i = 0; i < most; ++i) {
            Frames(1);
            if (i > 30 && std::all_of(field->pieces.begin(), field->pieces.end(),
                                      [](Rigidbody* b) { return glm::length(b->velocity()) < 0.02f; }))
                return;
        }
    }

    /// The index of the piece met first and the sweep that says which it should be.
    std::pair<int, Sweep> Fire(float angle) {
        // Earlier shots have pushed the pieces about, so each shot starts again from the settled
        // board.
        for (std::size_t i = 0; i < field->pieces.size(); ++i) {
            field->pieces[i]->setPosition(settled[i]);
            field->pieces[i]->setVelocity({});
        }
        Settle(30);
        std::vector<glm::vec2> standing;
        for (Rigidbody* b : field->pieces)
            standing.emplace_back(b->position());

        const glm::vec2 from = aimRadius * glm::vec2(std::cos(angle), std::sin(angle));
        const glm::vec2 dir = -glm::normalize(from);
        Object& o = scene().CreateObject("shot", canvas);
        o.setPosition({from, 0});
        o.AddComponent<SphereCollider>();
        FirstHit& probe = o.AddComponent<FirstHit>();
        Rigidbody& shot = o.AddComponent<Rigidbody>();
        shot.setUseGravity(false);
        shot.setMass(3.5f);
        shot.setDrag(1);
        shot.AddForce({dir * shotImpulse, 0}, ForceMode::Impulse);
        shot.setVelocity({});  // the field stops a piece it finds outside, right after the shot
        field->shot = &shot;
        for (int i = 0; i < 120 && !probe.met; ++i)
            Frames(1);
        // Stays -1 if the shot met nothing within 120 frames, or met an object that is not a
        // piece.
        int met = -1;
        for (std::size_t i = 0; i < field->pieces.size(); ++i)
            if (probe.met == &field->pieces[i]->object())
                met = int(i);
        // Field reads this pointer in every physics step, so it is cleared before the object is
        // destroyed.
        field->shot = nullptr;
        DestroyImmediate(o);
        return {met, Sweep(from, dir, standing)};
    }

    Field* field = nullptr;
    Object* canvas = nullptr;
    // Positions after the first settling, index for index with field->pieces.
    std::vector<glm::vec3> settled;
};

TEST_F(FieldTest, ShotsMeetTheGeometricallyFirstPiece) {
    Build(4);
    for (int k = 0; k < 48; ++k) {
        // Spreads 48 shots evenly round the circle, about 0.131 radians apart, the first at 0.61
        // of a step, about 0.08.
        const float angle = 6.2831853f * (k + 0.61f) / 48;
        const auto [met, sweep] = Fire(angle);
        EXPECT_TRUE(sweep.Fits(met)) << "angle " << angle << ", met piece " << met;
    }
    EXPECT_FLOAT_EQ(field->pieces[0]->object().position().z, 2);  // the pieces keep their depth
}

}  // namespace
