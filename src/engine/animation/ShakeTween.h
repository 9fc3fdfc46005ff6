#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/Tween.h"

namespace engine {

class Object;

/// Shakes an object's local position about where it stood when the shake started, and puts it back exactly there at the
/// end. The offsets are drawn when the shake is made, from the engine's seeded generator: `vibrato` swings a second,
/// each roughly opposite the one before, `randomness` (0..180 degrees) bending that direction. With `fadeOut` the
/// swings shrink to nothing; with `snapping` the offsets are whole units. The ease is linear unless set otherwise.
class ShakeTween final : public Tween {
public:
    ShakeTween(Object& object, float duration, glm::vec3 strength, int vibrato, float randomness, bool snapping,
               bool fadeOut);

    /// The offsets the shake passes through, the first and last being zero.
    const std::vector<glm::vec3>& offsets() const { return keys; }

private:
    void Startup() override;
    void ApplyEased(float eased, int loop) override;

    Object* object;
    std::vector<glm::vec3> keys;
    glm::vec3 basePosition{0};
};

}  // namespace engine
