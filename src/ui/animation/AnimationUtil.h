#pragma once

#include <string_view>

#include "engine/animation/Animation.h"

/// Plays clips by name.
namespace Tavik::AnimationUtil {

/// Plays the named clip; nothing for the empty name or no animation.
inline void Play(engine::Animation* anim, std::string_view name) {
    if (anim && !name.empty())
        anim->Play(name);
}

}  // namespace Tavik::AnimationUtil
