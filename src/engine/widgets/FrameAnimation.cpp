/*
 * Turns elapsed real time into steps through a sorted list of sprite names, which `CollectFrames`
 * fills, `Step` counts through and `ShowFrame` puts on the sprite widget.
 */
#include "engine/widgets/FrameAnimation.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/graphics/Atlas.h"
#include "engine/widgets/SpriteWidget.h"

namespace engine::widgets {

void FrameAnimation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rate", rate)("prefix", prefix)("loop", loop)("resize", resize);
}

void FrameAnimation::CollectFrames() {
    if (sprite == nullptr)
        sprite = object().GetComponent<SpriteWidget>();
    // Cleared before the early return, so without a widget or atlas no old names stay to be
    // played.
    names.clear();
    if (sprite == nullptr || !sprite->atlas())
        return;
    for (const std::string& name : sprite->atlas()->spriteNames())
        if (name.starts_with(prefix))
            names.push_back(name);
    // The order goes by characters, so "walk10" comes before "walk2" unless the numbers have
    // leading zeros.
    std::sort(names.begin(), names.end());
}

void FrameAnimation::Restart() {
    active = true;
    index = 0;
    gathered = 0;
    ShowFrame();
}

void FrameAnimation::ShowFrame() {
    if (sprite == nullptr || index >= frameCount())
        return;
    sprite->setSpriteName(names[static_cast<std::size_t>(index)]);
    if (resize)
        sprite->MakePixelPerfect();
}

void FrameAnimation::Created() {
    CollectFrames();
}

void FrameAnimation::Frame() {
    if (active && frameCount() > 1 && rate > 0)
        Step(std::min(1.0f, Time::unscaledDeltaTime()));
}

void FrameAnimation::Step(float realDelta) {
    gathered += realDelta;
    const float frameTime = 1.0f / static_cast<float>(rate);
    // A long frame takes several steps and the rest is kept: at rate 10, 0.25 s gives two steps
    // and leaves about 0.05 s.
    while (frameTime < gathered) {
        gathered -= frameTime;
        if (++index >= frameCount()) {
            index = 0;
            active = loop;
        }
        if (active)
            ShowFrame();
    }
}

}  // namespace engine::widgets
