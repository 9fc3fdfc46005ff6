/*
 * Moves an object through a table of random offsets that begins and ends at zero. The constructor
 * draws the table, Startup records the local position to shake about, and ApplyEased interpolates
 * between neighbouring offsets. Since the table is fixed, loops repeat the same shake.
 */
#include "engine/animation/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace engine {

ShakeTween::ShakeTween(Object& target, float duration, glm::vec3 strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut)
    : Tween(duration), object(&target) {
    SetTarget(target);
    SetEase(Ease::Linear);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    // 10 swings a second for 0.5 seconds make 5 swings and 6 keys; the minimum of 2 leaves at
    // least one offset between the zero ends.
    const int swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    Random& rng = Random::Looks();
    keys.reserve(static_cast<std::size_t>(swings) + 1);
    keys.emplace_back(0.0f);
    float angle = rng.Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        if (i > 1)
            angle += 180.0f + rng.Range(-randomness, randomness);
        // With 5 swings the inner keys shrink by 0.8, 0.6, 0.4 and 0.2.
        const float reach = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
        const float rad = angle * std::numbers::pi_v<float> / 180.0f;
        glm::vec3 offset{std::cos(rad) * strength.x, std::sin(rad) * strength.y,
                         rng.Range(-1.0f, 1.0f) * (randomness / 180.0f) * strength.z};
        offset *= reach;
        // Rounded after fading, so the stored offsets stay whole.
        if (snapping)
            offset = glm::round(offset);
        keys.push_back(offset);
    }
    keys.emplace_back(0.0f);
}

void ShakeTween::Startup() {
    basePosition = object->localPosition();
}

void ShakeTween::ApplyEased(float eased, int) {
    const float span = static_cast<float>(keys.size() - 1);
    const float at = std::clamp(eased, 0.0f, 1.0f) * span;
    // At the end `at` equals the last index; the cap keeps keys[i + 1] valid and gives t = 1.
    const std::size_t i = std::min(static_cast<std::size_t>(at), keys.size() - 2);
    const float t = at - static_cast<float>(i);
    const glm::vec3 offset = keys[i] + (keys[i + 1] - keys[i]) * t;
    object->setLocalPosition(basePosition + offset);
}

}  // namespace engine
