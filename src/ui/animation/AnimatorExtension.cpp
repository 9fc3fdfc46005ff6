/*
 * Null-tolerant helpers that read an animator through whichever state has the focus on a layer.
 * GetFocusStateInfo and GetFocusClipInfo make the choice between current and next state, and the
 * playing, length and time queries build on them. The clip length functions differ: they read the
 * controller's clip list and ignore layers and transitions.
 */
#include "ui/animation/AnimatorExtension.h"

#include <string>

#include "foundation/text/StringUtil.h"

namespace Tavik::AnimatorExtension {

namespace {
// A looping state runs at any time; another runs at 0.4 and is over from 1.0 on.
bool Runs(const engine::AnimatorStateInfo& info) {
    return info.loop || info.normalizedTime < 1;
}
}  // namespace

bool HasParameter(const engine::Animator* animator, std::string_view name) {
    if (animator == nullptr)
        return false;
    for (const engine::AnimatorParameter& p : animator->parameters())
        if (p.name == name)
            return true;
    return false;
}

// During a transition from one state to another, the answer already describes the state being
// entered, so the one being left is no longer reported.
engine::AnimatorStateInfo GetFocusStateInfo(const engine::Animator* animator, int layerIndex) {
    if (animator == nullptr)
        return {};
    return animator->IsInTransition(layerIndex) ? animator->GetNextAnimatorStateInfo(layerIndex)
                                                : animator->GetCurrentAnimatorStateInfo(layerIndex);
}

std::vector<engine::AnimatorClipInfo> GetFocusClipInfo(const engine::Animator* animator, int layerIndex) {
    if (animator == nullptr)
        return {};
    return animator->IsInTransition(layerIndex) ? animator->GetNextAnimatorClipInfo(layerIndex)
                                                : animator->GetCurrentAnimatorClipInfo(layerIndex);
}

bool IsPlaying(const engine::Animator* animator, int layerIndex) {
    // Null is answered here, so the empty info returned for it never reaches Runs.
    return animator != nullptr && Runs(GetFocusStateInfo(animator, layerIndex));
}

bool IsPlaying(const engine::Animator* animator, std::string_view stateName, int layerIndex) {
    if (animator == nullptr || stateName.empty())
        return false;
    // State "Idle" becomes "Base Layer.Idle" on layer 0 and "Arms.Idle" on a layer named "Arms".
    // The hash below covers the full path, so the bare name would not match.
    const std::string prefix =
        layerIndex == 0 ? std::string(BASE_LAYER_NAME) : animator->GetLayerName(layerIndex) + ".";
    const engine::AnimatorStateInfo info = GetFocusStateInfo(animator, layerIndex);
    return info.fullPathHash == engine::AnimatorHash(StringUtil::Concat(prefix, stateName)) && Runs(info);
}

// The layer has no default here: a call with a single integer selects the overload that takes it
// as a layer, not as a hash.
bool IsPlaying(const engine::Animator* animator, int fullPathHash, int layerIndex) {
    if (animator == nullptr)
        return false;
    const engine::AnimatorStateInfo info = GetFocusStateInfo(animator, layerIndex);
    return info.fullPathHash == fullPathHash && Runs(info);
}

float GetAnimatorStateLength(const engine::Animator* animator, int layerIndex) {
    return animator != nullptr ? GetFocusStateInfo(animator, layerIndex).length : 0.0f;
}

float GetAnimationClipLengh(const engine::Animator* animator, int) {
    const auto controller = animator != nullptr ? animator->runtimeController() : nullptr;
    if (!controller)
        return 0;
    const auto clips = controller->animationClips();
    return clips.empty() || !clips.front() ? 0.0f : clips.front()->length;
}

float GetAnimationClipLengh(const engine::Animator* animator, std::string_view clipName, int) {
    const auto controller = animator != nullptr ? animator->runtimeController() : nullptr;
    if (!controller)
        return 0;
    for (const auto& clip : controller->animationClips())
        if (clip && clip->name == clipName)
            return clip->length;
    return 0;
}

float GetNormalizedTime(const engine::Animator* animator, int layerIndex) {
    return animator != nullptr ? GetFocusStateInfo(animator, layerIndex).normalizedTime : 0.0f;
}

// As with IsPlaying, both integers must be given; one alone is read as a layer. A result of 0 can
// mean a different state or one that has just begun.
float GetNormalizedTime(const engine::Animator* animator, int fullPathHash, int layerIndex) {
    if (animator == nullptr)
        return 0;
    const engine::AnimatorStateInfo info = GetFocusStateInfo(animator, layerIndex);
    return info.fullPathHash == fullPathHash ? info.normalizedTime : 0.0f;
}

float GetTime(const engine::Animator* animator, int layerIndex) {
    if (animator == nullptr)
        return 0;
    // Completed passes count too: a 2 s state at normalised time 1.25 gives 2.5 s.
    return GetAnimatorStateLength(animator, layerIndex) * GetFocusStateInfo(animator, layerIndex).normalizedTime;
}

// Takes passes, not seconds: 0.5 is the middle of the state whatever its length. It therefore
// pairs with GetNormalizedTime, not with GetTime.
void SetTime(engine::Animator* animator, float time, int layerIndex) {
    if (animator == nullptr)
        return;
    const std::vector<engine::AnimatorClipInfo> infos = GetFocusClipInfo(animator, layerIndex);
    if (infos.empty() || !infos.front().clip)
        return;
    animator->Play(infos.front().clip->name, layerIndex, time);
}

}  // namespace Tavik::AnimatorExtension
