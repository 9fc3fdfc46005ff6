#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/Tween.h"

namespace engine {

class Object;

/// What a shake moves.
enum class ShakeKind { Position, Rotation, Scale };

/// Shakes an object's local position, rotation (degrees) or scale about where it stood when the
/// shake started, and puts it back exactly there at the end. The offsets are drawn when the
/// shake is made, from the engine's seeded generator: `vibrato` swings a second, each roughly
/// opposite the one before, `randomness` (0..180 degrees) bending that direction. With
/// `fadeOut` the swings shrink to nothing; with `snapping` position offsets are whole units.
/// The ease is linear unless set otherwise.
class ShakeTween final : public Tween {
public:
    ShakeTween(Object& object, ShakeKind kind, float duration, glm::vec3 strength, int vibrato, float randomness,
               bool snapping, bool fadeOut);

    /// The offsets the shake passes through, the first and last being zero.
    const std::vector<glm::vec3>& offsets() const { return keys; }

private:
    void Startup() override;
    void ApplyEased(float eased, int loop) override;

    Object* object;
    ShakeKind kind;
    std::vector<glm::vec3> keys;
    glm::vec3 basePosition{0};
    glm::vec3 baseScale{1};
    glm::quat baseRotation{1, 0, 0, 0};
};

}  // namespace engine
