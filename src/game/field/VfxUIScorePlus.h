#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::widgets {
class Label;
}

namespace Tavik {
class AnimationEndListener;
}

/// A number that pops up over a removed piece: the score it earned, or the combo count. It plays
/// its clip once and returns itself to its pool.
class VfxUIScorePlus : public engine::Component {
public:
    engine::Ref<Tavik::AnimationEndListener> anim;
    /// Every label shows the text (a face and its outline, say).
    std::vector<engine::Ref<engine::widgets::Label>> lblAmount;
    /// A format with one placeholder, "+{0}", or a text key whose text is one; empty shows the
    /// number alone.
    std::string textTemplate;

    void Describe(engine::Fields& fields) override;

    /// Shows `amount` and plays the clip.
    void Init(int amount);
    bool IsLive() const;
    /// Back to the pool at once.
    void Release();
    /// The text for an amount.
    std::string Text(int amount) const;
};
