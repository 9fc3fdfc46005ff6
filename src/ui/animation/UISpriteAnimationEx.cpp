/*
 * Shows a flip-book's frames on a sprite widget and gathers the frame list again from the widget's
 * atlas when the prefix changes.
 */
#include "ui/animation/UISpriteAnimationEx.h"

#include <algorithm>

#include "engine/graphics/Atlas.h"

namespace Tavik {

void UISpriteAnimationEx::Describe(engine::Fields& fields) {
    SpriteFrameSequence::Describe(fields);
    fields("useSnap", useSnap)("framePrefix", framePrefix);
}

void UISpriteAnimationEx::ShowFrame(const UISpriteAnimationInfo& info, bool snap) {
    engine::widgets::SpriteWidget& target = *sprTarget;
    target.setSpriteName(info.frame);
    if (snap && useSnap)
        target.MakePixelPerfect();
}

void UISpriteAnimationEx::setNamePrefix(const std::string& prefix) {
    // An unchanged prefix leaves the list and the playback position alone.
    if (prefix == framePrefix)
        return;
    framePrefix = prefix;
    RebuildFrames(0.1f);
    // Comes after the rebuild, so that playback restarts on the new list.
    Reset();
}

void UISpriteAnimationEx::RebuildFrames(float defaultDuration) {
    frames.clear();
    engine::widgets::SpriteWidget* target = sprTarget.TryGet();
    if (target == nullptr || !target->atlas())
        return;
    std::vector<std::string> names;
    for (const std::string& name : target->atlas()->spriteNames())
        if (name.starts_with(framePrefix))
            names.push_back(name);
    // Names compare character by character, so "run10" sorts before "run2"; numbered frames need
    // leading zeros to play in sequence.
    std::sort(names.begin(), names.end());
    for (std::string& name : names)
        frames.push_back({std::move(name), defaultDuration});
}

}  // namespace Tavik
