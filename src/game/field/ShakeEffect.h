#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

class VUnit;

/// A shake preset of the play field: a camera shake, and pushes for the pieces.
struct ShakeEffect {
    enum class ShakeStyle { Random = 0, Outside = 1 };

    ShakeStyle shakeStyle = ShakeStyle::Outside;
    float shakeForceScale = 14;
    float shakeRandomSize = 1;
    bool useShakeUpForce = false;
    float shakeUpSizeMin = 0.7f;
    float shakeUpSizeMax = 2;
    float shakeCameraDuration = 0.3f;
    glm::vec3 shakeCameraStrength{1, 1, 1};
    int shakeCameraVibrato = 42;
    float shakeCameraRandomness = 70;
    /// Snaps the camera's offsets to whole units; the shake always fades out.
    bool shakeCameraFadeOut = false;

    void Describe(engine::Fields& fields);

    /// Shakes the camera root about `cameraRootPos` and puts it back there at the end.
    void Shake(engine::Object& cameraRoot, const glm::vec3& cameraRootPos) const;
    /// The camera shake, then the push of the preset's style.
    void Shake(const std::vector<engine::Ref<VUnit>>& units, engine::Object& cameraRoot,
               const glm::vec3& cameraRootPos) const;
    void ShakeRandom(const std::vector<engine::Ref<VUnit>>& units, engine::Object& cameraRoot,
                     const glm::vec3& cameraRootPos) const;
    void ShakeOutside(const std::vector<engine::Ref<VUnit>>& units, engine::Object& cameraRoot,
                      const glm::vec3& cameraRootPos) const;
    /// Random impulses in each piece's own axes; pieces being removed or just shot are left alone.
    void ShakeRandom(const std::vector<engine::Ref<VUnit>>& units) const;
    /// Impulses away from the centre.
    void ShakeOutside(const std::vector<engine::Ref<VUnit>>& units) const;

private:
    float UpPart() const;
    static bool Pushable(const VUnit* unit);
};
