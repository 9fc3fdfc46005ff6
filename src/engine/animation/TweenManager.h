#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/animation/Tween.h"

namespace engine {

/// Owns the running top-level tweens and moves them once a frame. Reached through
/// `AnimationSystem::Get().tweens()`; the functions of `Tweens` are the usual way in.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Takes a new tween and returns it.
    template <class T>
    T& Add(std::unique_ptr<T> tween) {
        T& t = *tween;
        tweens.push_back(std::move(tween));
        return t;
    }
    /// Hands a running tween over to a new owner (a sequence); null when it is not held here.
    std::unique_ptr<Tween> Release(Tween& tween);

    /// Moves every playing tween by the frame's time. Tweens made meanwhile move from the next
    /// frame on. Killed tweens are freed after the pass, never sooner.
    void Update(float unscaledDelta, float scaledDelta);

    /// Kills every tween whose target is `target`; with `complete`, completes each first.
    /// Returns how many were killed.
    int Kill(const Tracked& target, bool complete);
    int KillAll(bool complete);
    /// Tweens alive (playing or not).
    std::size_t count() const;

private:
    void Compact();

    std::vector<std::unique_ptr<Tween>> tweens;
    int depth = 0;
};

}  // namespace engine
