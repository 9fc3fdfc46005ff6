/*
 * Steps a Box2D world and turns its contacts into ordered events. Box2D's callbacks write records
 * that name shapes by id, into one of three lists chosen by stage: between steps, the zero-time
 * start step or the real solve. Step then gathers the stays, sorts and joins the lists, and has
 * Dispatch look the ids up again, so a shape destroyed meanwhile comes out as null. Rays and
 * overlaps query the same Box2D world and settle their results by distance or id, not by the order
 * in which Box2D reports them.
 */
#include "engine/physics/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/Native.h"

namespace engine::physics {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
// A body that moves more than this share of its smallest shape's radius in one step is swept.
constexpr float sweepShare = 0.25f;
// Rays are cut at this length so that the solver's arithmetic stays finite.
constexpr float longestRay = 1.0e5f;

// Relies on Shape::Rebuild having stored the Shape's address in the fixture's user data. The cast
// removes const because Box2D's GetUserData is not a const method.
Shape& ShapeOf(const b2Fixture* fixture) {
    return *reinterpret_cast<Shape*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

Body& BodyOf(const b2Body* body) {
    return *reinterpret_cast<Body*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

void CheckLayer(int layer) {
    if (layer < 0 || layer >= layerCount)
        throw std::out_of_range("physics layer out of range: " + std::to_string(layer));
}

// The smaller id goes into the upper half, so (5, 3) and (3, 5) both give 3 << 32 ^ 5. The shift
// binds tighter than the xor.
std::uint64_t PairKey(std::uint64_t a, std::uint64_t b) {
    // Shape serials stay far below 2^32 in any real run; the key only needs to tell pairs apart.
    return std::min(a, b) << 32 ^ std::max(a, b);
}

}  // namespace

World::Native::Native(World& world) : owner(world) {
    touches.fill(allLayers);
    this->world.SetContactListener(this);
    this->world.SetContactFilter(this);
}

// Takes the place of Box2D's own category filter. For layers 2 and 5 it tests bit 5 of touches[2];
// reading one side is enough because IgnoreLayerCollision writes both.
bool World::Native::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Shape& a = ShapeOf(fixtureA);
    const Shape& b = ShapeOf(fixtureB);
    return (touches[a.layer()] >> b.layer() & 1u) != 0;
}

void World::Native::BeginContact(b2Contact* contact) {
    Note(contact, ContactEvent::Phase::Begin);
}
void World::Native::EndContact(b2Contact* contact) {
    Note(contact, ContactEvent::Phase::End);
}

void World::Native::PostSolve(b2Contact*, const b2ContactImpulse*) {
    // The solver reports here after each instant it has solved, and only then.
    solved = true;
}

void World::Native::Note(b2Contact* contact, ContactEvent::Phase phase) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    // The first record after a solve opens a new batch, so contacts met at a later time of impact
    // sort after earlier ones. Records made between two solves share a batch and are told apart by
    // key and order.
    if (stage == Stage::Solve && solved) {
        ++batch;
        solved = false;
    }
    Record r{phase,
             fa->IsSensor() || fb->IsSensor(),
             ShapeOf(fa).id(),
             ShapeOf(fb).id(),
             glm::vec2(0),
             glm::vec2(0),
             glm::vec2(0),
             batch,
             0.0f};
    const b2Manifold* manifold = contact->GetManifold();
    // Triggers and ends keep a zero point, normal and velocity, and a key of 0.
    if (phase == ContactEvent::Phase::Begin && !r.trigger && manifold->pointCount > 0) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        b2Vec2 point = wm.points[0];
        float separation = wm.separations[0];
        // Two touching points, as when a box lands flat, are reported as their middle, with the
        // deeper of the two overlaps.
        if (manifold->pointCount > 1) {
            point = 0.5f * (wm.points[0] + wm.points[1]);
            separation = std::min(separation, wm.separations[1]);
        }
        const b2Body* ba = fa->GetBody();
        const b2Body* bb = fb->GetBody();
        glm::vec2 relative;
        // lastVelocity was saved at the end of the previous solve, so a velocity written since
        // then does not change what is reported.
        if (stage == Stage::Start) {
            // The pair met during the last step, moving as they did then.
            relative = BodyOf(ba).native().lastVelocity - BodyOf(bb).native().lastVelocity;
        } else {
            relative =
                FromNative(ba->GetLinearVelocityFromWorldPoint(point) - bb->GetLinearVelocityFromWorldPoint(point));
        }
        r.point = FromNative(point);
        r.normal = FromNative(wm.normal);
        r.relativeVelocity = relative;
        // The solver finds a pair once it overlaps by a little; a pair that came in at a slant reached
        // that overlap later than one that came straight, so the overlap and the speed of approach
        // tell which touched first.
        const float approach = glm::dot(relative, r.normal);
        // The normal points from a to b, so approach is positive while the pair closes. An overlap
        // of 0.01 closed at speed 2 gives -0.005, and at speed 0.5 gives -0.02, which sorts first
        // as the earlier touch. The threshold keeps the division away from zero; a pair that is
        // hardly closing keeps key 0.
        if (approach > 1.0e-6f && separation < 0)
            r.key = separation / approach;
    }
    std::vector<Record>& list = stage == Stage::Between ? between : stage == Stage::Start ? start : solve;
    // The place in its list breaks ties later, since std::sort does not keep equal elements in
    // order.
    r.order = static_cast<std::uint32_t>(list.size());
    list.push_back(r);
}

void World::Native::ApplyQueuedForces() {
    for (const auto& body : bodies) {
        Body::Native& n = body->native();
        if (body->type() == BodyType::Dynamic && n.body->IsEnabled()) {
            // Both calls wake the body, so a zero sum is skipped to let a sleeping body sleep on.
            if (n.impulse != glm::vec2(0))
                n.body->ApplyLinearImpulseToCenter(ToNative(n.impulse), true);
            if (n.force != glm::vec2(0))
                n.body->ApplyForceToCenter(ToNative(n.force), true);
        }
        // Emptied for every body, including those that took nothing, so that a force queued on a
        // disabled or non-dynamic body does not act in some later step.
        n.impulse = n.force = glm::vec2(0);
    }
}

// Box2D sweeps dynamic bodies against static and kinematic ones by itself; the bullet flag adds
// sweeps against other dynamic bodies, at a cost. It is decided afresh each step: a circle of
// radius 0.5 may travel 0.125 per step, so it is swept above 7.5 units per second. A body without
// an enabled solid shape leaves smallest infinite and is not swept.
void World::Native::ChooseSweptBodies() {
    for (const auto& body : bodies) {
        b2Body* b = body->native().body;
        if (body->type() != BodyType::Dynamic)
            continue;
        float smallest = std::numeric_limits<float>::infinity();
        for (const auto& c : body->shapes()) {
            if (!c->enabled() || c->isTrigger())
                continue;
            const float r = c->kind() == ShapeKind::Circle ? c->radius() : 0.5f * std::min(c->size().x, c->size().y);
            smallest = std::min(smallest, r);
        }
        const float travel = b->GetLinearVelocity().Length() * step;
        b->SetBullet(std::isfinite(smallest) && travel > sweepShare * smallest);
    }
}

// Runs after the solve and reports pairs that touch now but did not begin in this step. Begins can
// sit in either list, so the keys of both are collected and sorted for the binary search below.
void World::Native::RecordStays() {
    begun.clear();
    for (const auto* list : {&start, &solve})
        for (const auto& r : *list)
            if (r.phase == ContactEvent::Phase::Begin)
                begun.push_back(PairKey(r.a, r.b));
    std::sort(begun.begin(), begun.end());
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching())
            continue;
        const b2Fixture* fa = c->GetFixtureA();
        const b2Fixture* fb = c->GetFixtureB();
        // A resting pair stops giving stays once neither body is awake.
        if (!fa->GetBody()->IsAwake() && !fb->GetBody()->IsAwake())
            continue;
        const Shape& a = ShapeOf(fa);
        const Shape& b = ShapeOf(fb);
        if (std::binary_search(begun.begin(), begun.end(), PairKey(a.id(), b.id())))
            continue;
        Record r{ContactEvent::Phase::Stay,
                 fa->IsSensor() || fb->IsSensor(),
                 a.id(),
                 b.id(),
                 glm::vec2(0),
                 glm::vec2(0),
                 glm::vec2(0),
                 0,
                 0.0f};
        if (!r.trigger && c->GetManifold()->pointCount > 0) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            b2Vec2 point = wm.points[0];
            if (c->GetManifold()->pointCount > 1)
                point = 0.5f * (wm.points[0] + wm.points[1]);
            r.point = FromNative(point);
            r.normal = FromNative(wm.normal);
            // Measured after the solve, so a stay carries the present velocity, not the one at
            // which the pair met.
            r.relativeVelocity = FromNative(fa->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                            fb->GetBody()->GetLinearVelocityFromWorldPoint(point));
        }
        stays.push_back(r);
    }
}

// Ids are not reused, so a shape made later at the same address cannot be mistaken for a destroyed
// one.
Shape* World::Native::Find(std::uint64_t id) const {
    auto it = live.find(id);
    return it == live.end() ? nullptr : it->second;
}

void World::Native::Dispatch(const std::vector<Record>& events) {
    for (const Record& r : events) {
        // Looked up event by event, because the listener call before may have destroyed a shape.
        // An end is still delivered with one side null and is dropped when both are gone; begins
        // and stays need both.
        ContactEvent e{r.phase, r.trigger, Find(r.a), Find(r.b), r.point, r.normal, r.relativeVelocity};
        const bool wanted = r.phase == ContactEvent::Phase::End ? (e.a || e.b) : (e.a && e.b);
        if (wanted && listener)
            listener(e);
    }
}

void World::Native::Retouch(Body& body) {
    // A teleport to where the body already is makes the solver look for new pairs before the next
    // step, instead of one step late.
    b2Body* b = body.native().body;
    b->SetTransform(b->GetPosition(), b->GetAngle());
}

World::World() : state(std::make_unique<Native>(*this)) {}

World::~World() {
    // The listeners are unhooked first, so destroying the bodies records no ends and calls nobody
    // back.
    state->listener = nullptr;
    state->solvedListener = nullptr;
    state->world.SetContactListener(nullptr);
    while (!state->bodies.empty())
        DestroyBody(*state->bodies.back());
}

glm::vec2 World::gravity() const {
    return FromNative(state->world.GetGravity());
}
void World::setGravity(glm::vec2 gravity) {
    state->world.SetGravity(ToNative(gravity));
}

Body& World::CreateBody(BodyType type, glm::vec2 position, float angle) {
    if (state->world.IsLocked())
        throw std::logic_error("a body cannot be created inside a physics step");
    // The list holds pointers, so the returned reference stays valid while the list grows, until
    // DestroyBody.
    state->bodies.push_back(std::unique_ptr<Body>(new Body(*this, type, position, angle)));
    return *state->bodies.back();
}

void World::DestroyBody(Body& body) {
    if (state->world.IsLocked())
        throw std::logic_error("a body cannot be destroyed inside a physics step");
    auto it = std::find_if(state->bodies.begin(), state->bodies.end(), [&](const auto& b) { return b.get() == &body; });
    if (it == state->bodies.end())
        throw std::invalid_argument("the body does not belong to this world");
    // Keeps the body and its shapes alive to the end of this function: Box2D calls EndContact
    // during its own DestroyBody, and Note reads the shapes' ids there.
    std::unique_ptr<Body> doomed = std::move(*it);
    state->bodies.erase(it);
    // The solver ends the contacts while the shapes can still be named.
    state->world.DestroyBody(doomed->native().body);
    // Box2D has freed the body and its fixtures by now, so the pointers to them are cleared. Once
    // the ids leave the map, the ends just recorded resolve to null for these shapes.
    doomed->native().body = nullptr;
    for (const auto& c : doomed->shapes()) {
        c->native().fixture = nullptr;
        state->live.erase(c->id());
    }
}

void World::Step() {
    Native& n = *state;
    if (n.stepping)
        throw std::logic_error("a physics step cannot run inside another");
    n.stepping = true;
    // Resets the state on every way out, including a throw. It is declared first and so destroyed
    // last: stepping stays true while events are delivered, and a listener that calls Step gets
    // the exception above.
    struct Done {
        Native& n;
        ~Done() {
            n.stage = Native::Stage::Between;
            n.stepping = false;
        }
    } done{n};

    // A step of no time only brings contacts up to date: what touches now was met during the last step.
    n.stage = Native::Stage::Start;
    n.world.Step(0.0f, velocityIterations, positionIterations);
    // Must follow the zero-time step, because Box2D clears forces at the end of each step, even
    // one of no time. It must also precede ChooseSweptBodies, which measures travel from
    // velocities that include the queued impulses.
    n.ApplyQueuedForces();
    n.ChooseSweptBodies();
    n.stage = Native::Stage::Solve;
    n.batch = 0;
    n.solved = false;
    n.world.Step(step, velocityIterations, positionIterations);
    for (const auto& body : n.bodies)
        body->native().lastVelocity = FromNative(body->native().body->GetLinearVelocity());
    n.RecordStays();
    ++n.steps;
    // Set before any listener runs, so that contacts they end are recorded in the between list and
    // not in the lists sorted below. Ends caused by the solved listener are still delivered in
    // this step, as the swap comes later.
    n.stage = Native::Stage::Between;
    if (n.solvedListener)
        n.solvedListener();

    // Ties keep the order of recording; the lists keep their room from step to step.
    std::sort(n.start.begin(), n.start.end(),
              [](const auto& x, const auto& y) { return x.key < y.key || (x.key == y.key && x.order < y.order); });
    // The batch decides first, since keys compare times of touch within one solved instant.
    std::sort(n.solve.begin(), n.solve.end(), [](const auto& x, const auto& y) {
        return x.batch < y.batch || (x.batch == y.batch && (x.key < y.key || (x.key == y.key && x.order < y.order)));
    });
    // Listeners may record new ends meanwhile: those go to the next step.
    std::vector<Native::Record>& events = n.dispatching;
    // The between list receives the empty vector in exchange, so a record added by a listener
    // cannot grow the vector that Dispatch is walking. Delivery runs from ends made between steps,
    // through start and solve, to stays.
    events.swap(n.between);
    for (auto* list : {&n.start, &n.solve, &n.stays}) {
        events.insert(events.end(), list->begin(), list->end());
        list->clear();
    }
    struct Delivered {  // even when a listener throws
        std::vector<Native::Record>& list;
        ~Delivered() { list.clear(); }
    } delivered{events};
    n.Dispatch(events);
}

std::uint64_t World::stepCount() const {
    return state->steps;
}

void World::setContactListener(std::function<void(const ContactEvent&)> listener) {
    state->listener = std::move(listener);
}

void World::setSolvedListener(std::function<void()> listener) {
    state->solvedListener = std::move(listener);
}

void World::IgnoreLayerCollision(int a, int b, bool ignore) {
    CheckLayer(a);
    CheckLayer(b);
    // Read before the matrix changes, so that a call which alters nothing leaves the contacts
    // alone.
    const bool was = GetIgnoreLayerCollision(a, b);
    if (ignore) {
        // Both halves are written to keep the matrix symmetric: ignoring layers 2 and 5 clears bit
        // 5 of touches[2] and bit 2 of touches[5].
        state->touches[a] &= ~(LayerMask{1} << b);
        state->touches[b] &= ~(LayerMask{1} << a);
    } else {
        state->touches[a] |= LayerMask{1} << b;
        state->touches[b] |= LayerMask{1} << a;
    }
    if (was == ignore)
        return;
    for (const auto& body : state->bodies) {
        bool touched = false;
        for (const auto& c : body->shapes()) {
            if (c->native().fixture && (c->layer() == a || c->layer() == b)) {
                // Marks the fixture's contacts to be put through ShouldCollide again at the next
                // step, which ends those no longer allowed.
                c->native().fixture->Refilter();
                touched = true;
            }
        }
        if (touched)
            state->Retouch(*body);
    }
}

bool World::GetIgnoreLayerCollision(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    return (state->touches[a] >> b & 1u) == 0;
}

namespace {

class RayCollector : public b2RayCastCallback {
public:
    RayCollector(LayerMask mask, bool all) : mask(mask), all(all) {}
    void setLength(float rayLength) { length = rayLength; }

    // The return value steers Box2D: -1 skips the fixture, 1 carries on with the full ray, and a
    // fraction cuts the ray there. The layer mask is the one filter here, so triggers are hit as
    // well as solid shapes.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Shape& c = ShapeOf(fixture);
        if ((mask >> c.layer() & 1u) == 0)
            return -1.0f;  // as if the fixture were not there
        RayHit hit{&c, FromNative(point), FromNative(normal), fraction * length};
        if (all) {
            hits.push_back(hit);
            return 1.0f;
        }
        // Equal distances go to the older shape, so that the answer never depends on the tree's order.
        if (!nearest || hit.distance < nearest->distance ||
            (hit.distance == nearest->distance && c.id() < nearest->shape->id()))
            nearest = hit;
        // Shortens the ray to this hit, so that shapes farther away need not be tested.
        return fraction;
    }

    std::vector<RayHit> hits;       // every hit, when all are wanted
    std::optional<RayHit> nearest;  // else the nearest

private:
    LayerMask mask;
    bool all;
    float length = 0;
};

/// Casts the ray into the collector; false when the ray can hit nothing at all.
bool CastRay(const b2World& world, glm::vec2 origin, glm::vec2 direction, float maxDistance, LayerMask mask,
             RayCollector& collector) {
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN is refused too. Box2D needs a ray of nonzero
    // length, so these cases must not reach it.
    if (!(len > 0) || !(maxDistance > 0) || mask == 0)
        return false;
    const float distance = std::min(maxDistance, longestRay);
    collector.setLength(distance);
    // Direction (3, 4) with distance 10 ends at origin + (6, 8); a hit at fraction 0.5 is then
    // reported at distance 5.
    world.RayCast(&collector, ToNative(origin), ToNative(origin + direction / len * distance));
    return true;
}

}  // namespace

std::optional<RayHit> World::Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance, LayerMask mask) const {
    RayCollector collector(mask, false);
    // The result can be ignored: if no ray is cast, nearest is still empty.
    CastRay(state->world, origin, direction, maxDistance, mask, collector);
    return collector.nearest;
}

std::vector<RayHit> World::RaycastAll(glm::vec2 origin, glm::vec2 direction, float maxDistance, LayerMask mask) const {
    RayCollector collector(mask, true);
    if (!CastRay(state->world, origin, direction, maxDistance, mask, collector))
        return {};
    std::stable_sort(collector.hits.begin(), collector.hits.end(), [](const RayHit& x, const RayHit& y) {
        return x.distance < y.distance || (x.distance == y.distance && x.shape->id() < y.shape->id());
    });
    // A member is not moved implicitly on return, so without std::move the hits would be copied.
    return std::move(collector.hits);
}

std::vector<Shape*> World::OverlapCircle(glm::vec2 centre, float radius, LayerMask mask) const {
    std::vector<Shape*> found;
    // Refuses a negative or NaN radius. Zero is allowed and is raised to the slop below, which
    // makes it nearly a point test.
    if (!(radius >= 0) || mask == 0)
        return found;
    b2CircleShape circle;
    circle.m_radius = std::max(radius, b2_linearSlop);
    circle.m_p = ToNative(centre);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    circle.ComputeAABB(&box, identity, 0);

    // QueryAABB offers fixtures whose bounding boxes meet the circle's box, and b2TestOverlap then
    // decides exactly. The circle is already in world coordinates, hence its identity transform.
    // Disabled shapes have no fixture and so do not turn up.
    struct Query : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            Shape& c = ShapeOf(fixture);
            if ((mask >> c.layer() & 1u) != 0 &&
                b2TestOverlap(circle, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform()))
                found->push_back(&c);
            return true;
        }
        const b2CircleShape* circle;
        b2Transform identity;
        LayerMask mask;
        std::vector<Shape*>* found;
    } query;
    query.circle = &circle;
    query.identity = identity;
    query.mask = mask;
    query.found = &found;
    state->world.QueryAABB(&query, box);
    std::sort(found.begin(), found.end(), [](const Shape* x, const Shape* y) { return x->id() < y->id(); });
    // std::unique removes equal neighbours, so it depends on the sort by id just before.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace engine::physics
