#pragma once

#include <string>

#include "engine/graphics/SpriteRenderer.h"
#include "ui/animation/SpriteFrameSequence.h"

namespace Tavik {

/// One frame of a sprite renderer's flip-book: a sprite named "atlas/sprite".
struct SpriteAnimationInfo {
    std::string frame;
    float duration = 0;

    void Describe(engine::Fields& fields);
};

/// A flip-book on a 2D sprite renderer: each frame is a sprite of its own. Unlike `Play`, a bare
/// `Reset` leaves it stopped on the first frame.
class SpriteAnimation : public SpriteFrameSequence<SpriteAnimation, SpriteAnimationInfo, engine::SpriteRenderer> {
public:
    /// The renderer animated.
    engine::SpriteRenderer* target() const { return sprTarget.TryGet(); }
    /// Removes the animated sprite at once: the renderer's sprite object when it has one (which
    /// destroys that object), else this component's own object. The animation is then inert.
    void Dispose();

    void ShowFrame(const SpriteAnimationInfo& info, bool snap);
    static bool ResetKeepsPlaying() { return false; }
};

}  // namespace Tavik
