/*
 * Emits, ages and moves the particles of one effect, all kept in a single buffer. Play, Pause and
 * Stop set the state that Simulate obeys. A step first removes expired particles and moves the
 * rest, then uses up the start delay, and last emits from bursts and the steady rate. Particles
 * emitted in a step therefore first age and move in the next one. CollectQuads turns the buffer
 * into quads for drawing without changing it.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

constexpr float degrees = std::numbers::pi_v<float> / 180.0f;
const glm::vec3 worldGravity{0, -9.81f, 0};

float Draw(Random& rng, const FloatRange& r) {
    // An empty or reversed range gives min and uses up no random number.
    return r.max > r.min ? rng.Range(r.min, r.max) : r.min;
}

Color Draw(Random& rng, const ColorRange& r) {
    if (r.min == r.max)
        return r.min;
    // One number serves all four channels, so the colour lies on the line between the two ends.
    const float t = rng.Value();
    return {r.min.r + (r.max.r - r.min.r) * t, r.min.g + (r.max.g - r.min.g) * t, r.min.b + (r.max.b - r.min.b) * t,
            r.min.a + (r.max.a - r.min.a) * t};
}

}  // namespace

float Particle::lifeFraction() const {
    // Avoids dividing by zero; such a particle counts as fully aged. Otherwise a life of 4 with 1
    // left gives 0.75.
    if (startLifetime <= 0)
        return 1;
    return std::clamp(1 - remainingLifetime / startLifetime, 0.0f, 1.0f);
}

void ParticleSystem::Describe(Fields& f) {
    Component::Describe(f);
    f("duration", duration)("looping", looping)("startDelay", startDelay)("playWhenEnabled", playWhenEnabled);
    f("startLifetime", startLifetime)("startSpeed", startSpeed)("startSize", startSize)("startRotation", startRotation);
    f("startColor", startColor)("gravityModifier", gravityModifier)("simulationSpace", simulationSpace);
    f("maxParticles", maxParticles)("useUnscaledTime", useUnscaledTime);
    f("emissionEnabled", emissionEnabled)("rateOverTime", rateOverTime)("bursts", bursts);
    f("shape", shape)("shapeRadius", shapeRadius)("shapeAngle", shapeAngle)("shapePosition", shapePosition);
    f("colorOverLifetimeEnabled", colorOverLifetimeEnabled)("colorOverLifetime", colorOverLifetime);
    f("sizeOverLifetimeEnabled", sizeOverLifetimeEnabled)("sizeOverLifetime", sizeOverLifetime);
}

ParticleSystem::~ParticleSystem() {
    // Covers destruction while still registered; Disabled clears the flag, so removal is not
    // repeated here.
    if (registered)
        if (AnimationSystem* s = AnimationSystem::Find())
            s->Remove(*this);
}

void ParticleSystem::Created() {
    // Its own generator, seeded from the looks' sequence: an effect draws nothing from the game's.
    rng.Seed(Random::Looks().NextUInt());
}

void ParticleSystem::Enabled() {
    AnimationSystem::Get().Add(*this);
    registered = true;
    if (playWhenEnabled)
        Play();
}

void ParticleSystem::Disabled() {
    if (AnimationSystem* s = AnimationSystem::Find())
        s->Remove(*this);
    registered = false;
}

void ParticleSystem::Destroyed() {
    Disabled();
}

// Control ------------------------------------------------------------------------------------------

void ParticleSystem::Reserve() {
    // Without the clamp a negative maximum would turn into a huge unsigned size.
    const auto wanted = static_cast<std::size_t>(std::max(0, maxParticles));
    if (buffer.capacity() < wanted)
        buffer.reserve(wanted);
}

void ParticleSystem::Play() {
    // Play while playing does not restart the effect, and resuming from a pause keeps the delay,
    // cycle time and particles.
    if (state == State::Playing)
        return;
    if (state == State::Paused) {
        state = State::Playing;
        return;
    }
    Reserve();
    state = State::Playing;
    emitting = true;
    // Lets the first emitting step include bursts at time 0, which the open start of the interval
    // would otherwise miss.
    freshCycle = true;
    delayLeft = startDelay;
    cycleTime = 0;
    rateCarry = 0;
}

// Without clear, living particles stay, and Simulate goes on moving and ageing them until they
// expire.
void ParticleSystem::Stop(bool clear) {
    state = State::Stopped;
    emitting = false;
    if (clear)
        Clear();
}

void ParticleSystem::Pause() {
    // A stopped system with particles left can be paused too, which freezes them.
    if (state == State::Playing || !buffer.empty())
        state = State::Paused;
}

void ParticleSystem::Clear() {
    buffer.clear();
}

bool ParticleSystem::isEmitting() const {
    return state == State::Playing && emitting && delayLeft <= 0;
}

int ParticleSystem::particleCount() const {
    // Skips particles whose life a caller set to 0; they stay in the buffer until the next
    // unpaused step.
    return static_cast<int>(
        std::count_if(buffer.begin(), buffer.end(), [](const Particle& p) { return p.remainingLifetime > 0; }));
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    // Takes the buffer as it stands, so expired entries that particleCount leaves out are copied
    // too.
    const std::size_t n = std::min(out.size(), buffer.size());
    std::copy_n(buffer.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> in) {
    // Particles beyond the maximum are dropped from the end of the input.
    const std::size_t n = std::min(in.size(), static_cast<std::size_t>(std::max(0, maxParticles)));
    Reserve();
    buffer.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

// Particles ----------------------------------------------------------------------------------------

void ParticleSystem::Emit(int count) {
    Reserve();
    // Once the buffer is full the rest of the request is dropped, not queued.
    for (int i = 0; i < count && static_cast<int>(buffer.size()) < maxParticles; ++i)
        EmitOne();
}

// The order of the random draws is part of the result: moving one changes what a given seed
// produces.
void ParticleSystem::EmitOne() {
    const float angle = rng.Range(0.0f, 360.0f) * degrees;
    const glm::vec3 around{std::cos(angle), std::sin(angle), 0};
    glm::vec3 position = shapePosition;
    glm::vec3 direction;
    switch (shape) {
        case ParticleShape::Point: {
            // Uniform on the sphere: z uniform, the angle about z uniform.
            const float z = rng.Range(-1.0f, 1.0f);
            const float r = std::sqrt(std::max(0.0f, 1 - z * z));
            direction = {around.x * r, around.y * r, z};
            break;
        }
        case ParticleShape::Circle: {
            // The square root spreads points evenly over the disc: a quarter of them fall within
            // half the radius.
            const float r = shapeRadius * std::sqrt(rng.Value());
            position += around * r;
            direction = around;
            break;
        }
        case ParticleShape::Cone: {
            // The same u sets both place and tilt, so particles at the centre go straight along z
            // and those at the rim lean out by the full angle. With an angle of 30, u = 0.5 leans
            // by 15 degrees.
            const float u = std::sqrt(rng.Value());
            position += around * (shapeRadius * u);
            const float tilt = shapeAngle * degrees * u;
            direction = {around.x * std::sin(tilt), around.y * std::sin(tilt), std::cos(tilt)};
            break;
        }
    }
    Particle p;
    const float speed = Draw(rng, startSpeed);
    if (simulationSpace == SimulationSpace::World) {
        // World particles are placed once and no longer follow the object. Local ones stay in its
        // space until CollectQuads transforms them.
        p.position = object().TransformPoint(position);
        const glm::vec3 d = object().TransformDirection(direction);
        p.velocity = d * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    p.startLifetime = Draw(rng, startLifetime);
    p.remainingLifetime = p.startLifetime;
    p.startSize = Draw(rng, startSize);
    p.rotation = Draw(rng, startRotation);
    p.startColor = Draw(rng, startColor);
    buffer.push_back(p);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    if (!sizeOverLifetimeEnabled || sizeOverLifetime.empty())
        return p.startSize;
    return p.startSize * sizeOverLifetime.Evaluate(p.lifeFraction());
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (!colorOverLifetimeEnabled)
        return p.startColor;
    return p.startColor * colorOverLifetime.Evaluate(p.lifeFraction());
}

int ParticleSystem::CollectQuads(std::span<ParticleQuad> out) const {
    const bool local = simulationSpace == SimulationSpace::Local;
    const glm::vec3 scale = local ? object().lossyScale() : glm::vec3(1);
    // A quad has a single size, so the largest axis counts: a scale of (1, -3, 2) gives 3.
    const float sizeScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    std::size_t n = 0;
    for (const Particle& p : buffer) {
        if (n >= out.size())
            break;
        if (p.remainingLifetime <= 0)
            continue;
        // n advances only for living particles, so the output has no gaps.
        ParticleQuad& q = out[n++];
        q.center = local ? object().TransformPoint(p.position) : p.position;
        q.size = SizeOf(p) * sizeScale;
        q.rotation = p.rotation;
        q.color = ColorOf(p);
    }
    return static_cast<int>(n);
}

// The step -----------------------------------------------------------------------------------------

void ParticleSystem::RunBursts(float from, float to, bool inclusive) {
    // The start of the interval is left out unless inclusive is set, so a burst at the boundary of
    // two steps fires once.
    for (const ParticleBurst& b : bursts) {
        const int cycles = std::max(1, b.cycles);
        for (int k = 0; k < cycles; ++k) {
            // Time 0.5, interval 0.2 and 3 cycles fire at 0.5, 0.7 and 0.9. A negative interval
            // counts as 0, which fires all cycles together.
            const float at = b.time + static_cast<float>(k) * std::max(0.0f, b.interval);
            if ((at > from || (inclusive && at == from)) && at <= to)
                Emit(b.count);
        }
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (state == State::Paused)
        return;
    // Lives end first, so that a particle whose life a caller set to 0 is gone at once.
    for (Particle& p : buffer)
        p.remainingLifetime -= deltaTime;
    std::erase_if(buffer, [](const Particle& p) { return p.remainingLifetime <= 0; });

    glm::vec3 gravity = worldGravity * gravityModifier;
    // Local velocities are in the object's space, so the world's gravity has to be brought into
    // it.
    if (simulationSpace == SimulationSpace::Local && gravityModifier != 0)
        gravity = object().InverseTransformVector(gravity);
    for (Particle& p : buffer) {
        // Velocity changes before position, so gravity already moves a resting particle in this
        // step.
        p.velocity += gravity * deltaTime;
        p.position += p.velocity * deltaTime;
    }

    // Leftovers of a stopped system get this far, but nothing new is emitted.
    if (state != State::Playing)
        return;
    float dt = deltaTime;
    if (delayLeft > 0) {
        delayLeft -= dt;
        if (delayLeft > 0)
            return;
        // Emission gets only the time past the delay: 0.1 left and a step of 0.3 leave 0.2.
        dt = -delayLeft;
        delayLeft = 0;
    }
    if (emitting) {
        float from = cycleTime;
        float to = cycleTime + dt;
        bool inclusive = freshCycle;
        freshCycle = false;
        // Wrap through the cycles this step covers (at most a few; a long stall skips the rest).
        for (int guard = 0; guard < 4 && emissionEnabled; ++guard) {
            // With duration 1, a step from 0.9 to 1.2 runs 0.9 to 1 and then 0 to 0.2.
            const float stop = std::min(to, duration);
            RunBursts(from, stop, inclusive);
            if (to < duration || !looping || duration <= 0)
                break;
            to -= duration;
            from = 0;
            // A new cycle includes its own time 0. A step that lands exactly on the end fires
            // those bursts now, and the next step leaves them out.
            inclusive = true;
        }
        if (emissionEnabled && rateOverTime > 0) {
            // A cycle that does not loop counts only the time it has left.
            rateCarry +=
                rateOverTime * std::min(dt, duration > 0 && !looping ? std::max(0.0f, duration - cycleTime) : dt);
            // The fraction carries over: rate 10 and steps of 0.25 make 2.5, so two are emitted
            // now and three next time.
            const int n = static_cast<int>(rateCarry);
            rateCarry -= static_cast<float>(n);
            Emit(n);
        }
        cycleTime += dt;
        if (cycleTime >= duration) {
            // Keeps the overshoot, so 1.2 in a cycle of 1 goes on from 0.2.
            if (looping && duration > 0)
                cycleTime = std::fmod(cycleTime, duration);
            else {
                cycleTime = duration;
                emitting = false;
            }
        }
    }
    // An effect that has finished emitting stays Playing until its last particle is gone.
    if (!emitting && buffer.empty())
        state = State::Stopped;
}

}  // namespace engine
