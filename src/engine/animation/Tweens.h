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

/// Along waypoints in world space, starting from where the object stands. `resolution` is the samples per curved
/// section that keep the speed even.
PathTween& Path(Object& object, std::vector<glm::vec3> waypoints, float duration, PathType type = PathType::Linear,
                PathMode mode = PathMode::Ignore, int resolution = 10);

/// Shakes about where the object stands; see `ShakeTween`.
ShakeTween& ShakePosition(Object& object, float duration, const glm::vec3& strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);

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

}  // namespace Tweens
}  // namespace engine
