#pragma once

// The play field's numbers and the geometry that says which piece a shot should meet first.

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace board {

constexpr float radius = 0.5f;
constexpr float fieldRadius = 5.25f;
constexpr float aimRadius = 10;
constexpr float shotImpulse = 100;

/// The field's pull: strongest at the centre, 10 there and 4 from the rim on.
inline glm::vec2 Pull(glm::vec2 p, float scale) {
    const float d = glm::length(p);
    if (d == 0)
        return {};
    const float k = std::min(d / fieldRadius, 1.0f);
    return -p / d * 10.0f * (1.0f - 0.6f * k) * scale;
}

/// A seeded source of evenly spread numbers that is the same on every machine.
template <class Engine>
float Uniform(Engine& rng, float lo, float hi) {
    return lo + (hi - lo) * float(rng() >> 8) / 16777216.0f;
}

/// The shot's circle swept from `from` along `dir` against pieces of the same radius at `centres`.
struct Sweep {
    std::vector<float> touchAt;   // how far the shot's centre travels before touching each piece
    float firstSolid = INFINITY;  // the shortest such travel among pieces it meets more than barely

    Sweep(glm::vec2 from, glm::vec2 dir, const std::vector<glm::vec2>& centres) {
        for (glm::vec2 c : centres) {
            const glm::vec2 s = from - c;
            const float b = glm::dot(s, dir), disc = b * b - (glm::dot(s, s) - 4 * radius * radius);
            const float t = disc >= 0 ? -b - std::sqrt(disc) : INFINITY;
            touchAt.push_back(t);
            const float depth = 2 * radius - std::sqrt(std::max(0.0f, glm::dot(s, s) - b * b));
            if (depth > 0.02f)
                firstSolid = std::min(firstSolid, t);
        }
    }

    /// Whether meeting piece `met` first is right: it must be touched no later than the first piece
    /// met squarely. A graze shallower than the solver's tolerance, or a tie within a hundredth,
    /// may go either way.
    bool Fits(int met) const { return met >= 0 && touchAt[met] <= firstSolid + 0.01f; }
};

}  // namespace board
