#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace engine {

/// One particle, as callers may read and change it between steps.
struct Particle {
    /// In the system's simulation space: the object's local space, or the world.
    glm::vec3 position{0};
    /// Units per second, in the same space.
    glm::vec3 velocity{0};
    /// Degrees about the view axis.
    float rotation = 0;
    float startSize = 1;
    Color startColor;
    float startLifetime = 1;
    /// Seconds left; a particle at 0 or below is gone, and is removed at the next step.
    float remainingLifetime = 1;

    /// 0 at birth, 1 at the end of its life.
    float lifeFraction() const;
};

/// A number drawn uniformly between two ends (equal ends: a constant).
struct FloatRange {
    float min = 0;
    float max = 0;
    void Describe(Fields& fields) { fields("min", min)("max", max); }
};

/// A colour drawn between two colours, by one draw for all channels.
struct ColorRange {
    Color min;
    Color max;
    void Describe(Fields& fields) { fields("min", min)("max", max); }
};

/// `count` particles at `time` seconds into each cycle of the system, then again every
/// `interval` seconds, `cycles` times in all.
struct ParticleBurst {
    float time = 0;
    int count = 30;
    int cycles = 1;
    float interval = 0.01f;
    void Describe(Fields& fields) { fields("time", time)("count", count)("cycles", cycles)("interval", interval); }
};

/// Where new particles are born, in the object's local space about `shapePosition`.
enum class ParticleShape {
    Point = 0,   ///< at one point, flying off in any direction
    Circle = 1,  ///< anywhere on a disc of `shapeRadius` in the XY plane, flying outward in that plane
    Cone = 2,    ///< on a disc of `shapeRadius` in the XY plane, flying along +z, spread by up to `shapeAngle`
};

enum class SimulationSpace {
    Local = 0,  ///< particles move with the object
    World = 1,  ///< particles stay where they were born when the object moves
};

/// A particle as the drawing layer receives it, in world space.
struct ParticleQuad {
    glm::vec3 center{0};
    float size = 1;
    float rotation = 0;  ///< degrees about the view axis
    Color color;
};

/// A particle system: emits particles by rate and in bursts, moves them under gravity and
/// removes them when their life ends. It steps at the engine's animation stage while enabled;
/// its particles may be read and changed by any later step of the frame (`particles()`), and
/// changes take effect from the next step.
///
/// Drawing: the renderer asks `CollectQuads` for one quad per live particle; which picture and
/// material the quads use is the renderer's business.
class ParticleSystem : public Component {
public:
    // Main
    /// Seconds of one emission cycle.
    float duration = 5;
    bool looping = true;
    /// Seconds between `Play` and the first emission.
    float startDelay = 0;
    /// Plays each time the component is enabled.
    bool playWhenEnabled = true;
    FloatRange startLifetime{5, 5};
    FloatRange startSpeed{5, 5};
    FloatRange startSize{1, 1};
    /// Degrees.
    FloatRange startRotation{0, 0};
    ColorRange startColor;
    /// Times the world's gravity, 9.81 units per second squared downward along -y.
    float gravityModifier = 0;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false;

    // Emission
    bool emissionEnabled = true;
    /// Particles a second while the system emits.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;

    // Shape
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1;
    /// Degrees, for the cone.
    float shapeAngle = 25;
    glm::vec3 shapePosition{0};

    // Over the particles' lives
    bool colorOverLifetimeEnabled = false;
    /// Multiplies the start colour, over the life fraction.
    Gradient colorOverLifetime;
    bool sizeOverLifetimeEnabled = false;
    /// Multiplies the start size, over the life fraction (0..1).
    Curve sizeOverLifetime;

    void Describe(Fields& fields) override;
    ~ParticleSystem() override;

    /// Starts emitting from the beginning of a cycle (after the start delay), or resumes a
    /// paused system. Playing a playing system changes nothing.
    void Play();
    /// Stops emitting; the particles live out their lives, or go at once with `clear`.
    void Stop(bool clear = false);
    /// Freezes the system and its particles until `Play`.
    void Pause();
    /// Removes every particle.
    void Clear();
    /// Emits `count` particles now, whether playing or not (up to `maxParticles`).
    void Emit(int count);

    bool isPlaying() const { return state == State::Playing; }
    bool isPaused() const { return state == State::Paused; }
    bool isStopped() const { return state == State::Stopped; }
    /// Playing, past its delay and within its cycle.
    bool isEmitting() const;
    /// Seconds into the current cycle.
    float time() const { return cycleTime; }
    /// Particles with life left.
    int particleCount() const;

    /// The particles, to read and change in place.
    std::span<Particle> particles() { return {buffer.data(), buffer.size()}; }
    std::span<const Particle> particles() const { return {buffer.data(), buffer.size()}; }
    /// Copies up to `out.size()` particles into `out`; returns how many.
    int GetParticles(std::span<Particle> out) const;
    /// Replaces the particles by `in` (at most `maxParticles` of them).
    void SetParticles(std::span<const Particle> in);

    /// A particle's size and colour now, with the over-life changes applied.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    /// The drawing layer's view: writes up to `out.size()` quads of live particles; returns how many.
    int CollectQuads(std::span<ParticleQuad> out) const;

    /// One step of `deltaTime` seconds; the animation stage calls it.
    void Simulate(float deltaTime);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    enum class State { Stopped, Playing, Paused };

    void EmitOne();
    void Reserve();
    void RunBursts(float from, float to, bool inclusive);

    State state = State::Stopped;
    bool emitting = false;
    bool freshCycle = true;
    float delayLeft = 0;
    float cycleTime = 0;
    float rateCarry = 0;
    std::vector<Particle> buffer;
    Random rng;
    bool registered = false;
};

}  // namespace engine
