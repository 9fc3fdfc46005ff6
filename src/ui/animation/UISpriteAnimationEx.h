#pragma once

#include <string>

#include "engine/widgets/SpriteWidget.h"
#include "ui/animation/SpriteFrameSequence.h"

namespace Tavik {

/// One frame of a sprite widget's flip-book: a sprite name in the widget's atlas.
struct UISpriteAnimationInfo {
    std::string frame;
    float duration = 0;

    void Describe(engine::Fields& fields) { fields("frame", frame)("duration", duration); }
};

/// A flip-book on a sprite widget: each frame names a sprite of the widget's atlas. With
/// `useSnap` the widget takes each frame's size as it changes. The frames can be gathered from
/// the atlas by a name prefix (`RebuildFrames`).
class UISpriteAnimationEx
    : public SpriteFrameSequence<UISpriteAnimationEx, UISpriteAnimationInfo, engine::widgets::SpriteWidget> {
public:
    bool useSnap = true;
    std::string framePrefix;

    void Describe(engine::Fields& fields) override;

    const std::string& namePrefix() const { return framePrefix; }
    /// A new prefix gathers the frames again and plays them from the first, whether or not the
    /// animation was playing. Whether there is anything to show stays as decided at creation.
    void setNamePrefix(const std::string& prefix);
    /// Replaces `frames` with the atlas's sprites whose names begin with `framePrefix`, in
    /// ascending order of name, each shown `defaultDuration` seconds. Without a target or atlas
    /// the list is left empty.
    void RebuildFrames(float defaultDuration = 0.1f);

    void ShowFrame(const UISpriteAnimationInfo& info, bool snap);
    static bool ResetKeepsPlaying() { return true; }
};

}  // namespace Tavik
