#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"

/// Queries and commands on an animator that look at the focused state of a layer: the state being
/// entered while a transition runs, the current state otherwise. Every operation takes a null
/// animator and then answers zero, false or nothing.
namespace Tavik::AnimatorExtension {

/// The prefix of full state names on layer 0.
inline constexpr std::string_view BASE_LAYER_NAME = "Base Layer.";

bool HasParameter(const engine::Animator* animator, std::string_view name);

engine::AnimatorStateInfo GetFocusStateInfo(const engine::Animator* animator, int layerIndex = 0);
std::vector<engine::AnimatorClipInfo> GetFocusClipInfo(const engine::Animator* animator, int layerIndex = 0);

/// The focused state loops, or has not played its pass to the end.
bool IsPlaying(const engine::Animator* animator, int layerIndex = 0);
/// The same, and the focused state is `stateName` of that layer ("Base Layer." + name on layer 0,
/// the layer's name, a dot and the name on the others). An empty name is never playing.
bool IsPlaying(const engine::Animator* animator, std::string_view stateName, int layerIndex = 0);
/// The same for a state given by the hash of its full path.
bool IsPlaying(const engine::Animator* animator, int fullPathHash, int layerIndex);

/// Seconds of one pass of the focused state.
float GetAnimatorStateLength(const engine::Animator* animator, int layerIndex = 0);
/// The length of the controller's first clip (any layer); 0 without clips.
float GetAnimationClipLengh(const engine::Animator* animator, int layerIndex = 0);
/// The length of the controller's first clip of that name; 0 when there is none.
float GetAnimationClipLengh(const engine::Animator* animator, std::string_view clipName, int layerIndex = 0);

/// Passes played by the focused state (2.25: a quarter into the third).
float GetNormalizedTime(const engine::Animator* animator, int layerIndex = 0);
/// That time when the focused state has that full-path hash, else 0.
float GetNormalizedTime(const engine::Animator* animator, int fullPathHash, int layerIndex);
/// Seconds into the focused state: its length times its normalised time.
float GetTime(const engine::Animator* animator, int layerIndex = 0);
/// Plays the state named after the focused clip at normalised `time`; nothing without a clip.
void SetTime(engine::Animator* animator, float time, int layerIndex = 0);

}  // namespace Tavik::AnimatorExtension
