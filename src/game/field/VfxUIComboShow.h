#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::widgets {
class SpriteWidget;
}

namespace Tavik {
class AnimationEndListener;
}

/// The combo banner: one of six cheers, picked at random, played once; it then returns itself to
/// its pool.
class VfxUIComboShow : public engine::Component {
public:
    engine::Ref<Tavik::AnimationEndListener> animComboMessage;
    /// Shows "combo_01" .. "combo_06" of its atlas.
    engine::Ref<engine::widgets::SpriteWidget> sprComboMessage;

    void Describe(engine::Fields& fields) override;

    void Init();
    bool IsLive() const;
    void Release();
};
