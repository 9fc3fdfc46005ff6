/*
 * Keeps the list of top-level tweens and walks it by index, since a callback run by a tween may
 * add tweens and make the vector reallocate. Killing only marks a tween dead and releasing leaves
 * an empty slot; both stay in place until the sweep that ends Update.
 */
#include "engine/animation/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<Tween> TweenManager::Release(Tween& tween) {
    for (auto& t : tweens) {
        if (t.get() == &tween) {
            return std::move(t);  // the empty slot goes at the next pass
        }
    }
    return nullptr;
}

void TweenManager::Update(float unscaledDelta, float scaledDelta) {
    ++depth;
    // The size is read once, so a tween added by a callback is not moved in this pass.
    const std::size_t n = tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween* t = tweens[i].get();
        if (!t || !t->IsAlive())
            continue;
        try {
            t->Update(unscaledDelta, scaledDelta);
        } catch (...) {
            Log::Exception(std::current_exception(), "tween");
            // A tween that throws is killed, or it could throw again each frame; the rest still
            // move.
            t->KillNow();
        }
    }
    --depth;
    Compact();
}

int TweenManager::Kill(const Tracked& target, bool complete) {
    int killed = 0;
    const std::size_t n = tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween* t = tweens[i].get();
        if (t && t->IsAlive() && t->target().identity() == &target) {
            // With `complete`, callbacks may add tweens for the same target; they lie beyond `n`
            // and survive.
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const std::size_t n = tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween* t = tweens[i].get();
        if (t && t->IsAlive()) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenManager::count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return t && t->IsAlive(); }));
}

void TweenManager::Compact() {
    // Killed tweens are freed only after a pass, so a tween killed anywhere stays valid memory
    // for the rest of the call that killed it.
    if (depth > 0)
        return;
    std::erase_if(tweens, [](const auto& t) { return !t || !t->IsAlive(); });
}

}  // namespace engine
