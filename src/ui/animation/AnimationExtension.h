#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animation;
}

namespace Tavik {
class AnimationEndListener;
}

/// Operations on an animation's clip states. Functions that take a clip name use that state, the
/// others the default clip's. A null animation, or a name the animation has no state for, changes
/// nothing (a missing state is logged) and reads as 0.
namespace Tavik::AnimationExtension {

/// The names of the clip states, in the animation's order; empty for no animation.
std::vector<std::string> GetAnimationNames(const engine::Animation* anim);

/// How far the clip has played, 0 to 1; a looping clip counts within its current pass. A clip of
/// no length reads 0.
float GetProgress(const engine::Animation* anim);
float GetProgress(const engine::Animation* anim, std::string_view name);
float GetProgress(const AnimationEndListener& listener);
float GetProgress(const AnimationEndListener& listener, std::string_view name);

/// The speed of every clip state.
void SetSpeed(engine::Animation* anim, float speed);
void SetSpeed(engine::Animation* anim, std::string_view name, float speed);
/// The speed of the listener's configured clip.
void SetSpeed(const AnimationEndListener& listener, float speed);
void SetSpeed(const AnimationEndListener& listener, std::string_view name, float speed);

/// Stops the animation, then puts the clip at `time` with speed 1, so that it shows that pose
/// once sampled or played.
void Stop(engine::Animation* anim, float time);
void Stop(engine::Animation* anim, std::string_view name, float time);

/// Plays the clip from its start at `speed`.
void NormalPlay(engine::Animation* anim, float speed = 1);
void NormalPlay(engine::Animation* anim, std::string_view name, float speed = 1);
/// Plays the clip backward from its end.
void ReversePlay(engine::Animation* anim);
void ReversePlay(engine::Animation* anim, std::string_view name);

}  // namespace Tavik::AnimationExtension
