#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PathTween.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/ShakeTween.h"
#include "engine/animation/ValueTween.h"

namespace engine {

class Object;

/// How a rotation tween turns toward its end angles.
enum class RotateMode {
    Shortest = 0,   ///< each axis the short way round
    Beyond360 = 1,  ///< exactly by the difference, so that 720 turns twice
};

/// The tweening library: every function makes a tween that starts playing at once, runs on the
/// running engine's frame loop and returns it for settings. Durations are seconds of scaled
/// game time unless the tween is set to real time. Object tweens target their object and die
/// with it.
namespace Tweens {

/// A tween of any value through a getter and a setter. Give it a target (`SetTarget`) when the
/// setter writes into something that may be destroyed.
template <class T>
ValueTween<T>& To(std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
    return AnimationSystem::Get().tweens().Add(
        std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

/// World position.
ValueTween<glm::vec3>& Move(Object& object, const glm::vec3& end, float duration);
ValueTween<glm::vec3>& LocalMove(Object& object, const glm::vec3& end, float duration);
/// Local scale.
ValueTween<glm::vec3>& Scale(Object& object, const glm::vec3& end, float duration);
ValueTween<glm::vec3>& Scale(Object& object, float end, float duration);
/// World rotation, by Euler angles in degrees.
ValueTween<glm::vec3>& Rotate(Object& object, const glm::vec3& endDegrees, float duration,
                              RotateMode mode = RotateMode::Shortest);
ValueTween<glm::vec3>& LocalRotate(Object& object, const glm::vec3& endDegrees, float duration,
                                   RotateMode mode = RotateMode::Shortest);

/// Along waypoints in world space (`LocalPath`: in the parent's space), starting from where the
/// object stands. `resolution` is the samples per curved section that keep the speed even.
PathTween& Path(Object& object, std::vector<glm::vec3> waypoints, float duration, PathType type = PathType::Linear,
                PathMode mode = PathMode::Ignore, int resolution = 10);
PathTween& LocalPath(Object& object, std::vector<glm::vec3> waypoints, float duration, PathType type = PathType::Linear,
                     PathMode mode = PathMode::Ignore, int resolution = 10);

/// Shakes about where the object stands; see `ShakeTween`. Rotation strength is in degrees.
ShakeTween& ShakePosition(Object& object, float duration, const glm::vec3& strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
ShakeTween& ShakeRotation(Object& object, float duration, const glm::vec3& strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
ShakeTween& ShakeScale(Object& object, float duration, const glm::vec3& strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);

/// Calls `callback` once after `delay` seconds, of real time unless `realtime` is false.
/// Killing the tween first cancels the call.
Tween& DelayedCall(float delay, Callback<> callback, bool realtime = true);

/// An empty sequence to append to.
Sequence& NewSequence();

/// Kills the tweens that target `target` (not children of sequences); with `complete`, each is
/// completed first, running its callbacks. Returns how many.
int Kill(const Tracked& target, bool complete = false);
/// Kills every running tween.
int KillAll(bool complete = false);
/// Tweens alive, and those of them playing.
std::size_t Count();
std::size_t PlayingCount();

}  // namespace Tweens
}  // namespace engine
