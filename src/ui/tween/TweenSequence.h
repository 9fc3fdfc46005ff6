#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/widgets/WidgetTween.h"

namespace Tavik {

/// Plays other widget tweens one after another. Its own factor never moves: enabling it plays the
/// first child from its beginning, each child that finishes plays the next, and when the last has
/// finished the sequence runs its own finished list and disables itself. Disabling it stops every
/// child. A null entry ends the chain without finishing.
class TweenSequence : public engine::widgets::WidgetTween {
public:
    /// The children, in playing order (authored). Their own finished lists keep the sequence's
    /// handler; a child restarted with `Begin` loses it.
    std::vector<engine::Ref<engine::widgets::WidgetTween>> tweeners;

    void Describe(engine::Fields& fields) override;

    int currentTweenIndex() const { return current; }

    /// Starts (resets and enables) the sequence on `object`.
    static TweenSequence& Begin(engine::Object& object, float duration);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Frame() override {}
    void Apply(float factor, bool isFinished) override {
        (void)factor;
        (void)isFinished;
    }

private:
    void OnChildFinished();
    void PlayChild(int index);

    int current = 0;
};

}  // namespace Tavik
