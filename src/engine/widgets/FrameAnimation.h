#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::widgets {

class SpriteWidget;

/// Flips the sprite widget on its object through the sprites of its atlas whose names begin with
/// `namePrefix`, in ascending order of name, `framesPerSecond` a second on real time. At the end
/// of the names it starts over, or unless `loop` stops on the last one. With `snap` the widget
/// takes each sprite's size.
class FrameAnimation : public Component {
public:
    int framesPerSecond = 30;
    std::string namePrefix;
    bool loop = true;
    bool snap = true;

    void Describe(Fields& fields) override;

    bool isPlaying() const { return active; }
    int frameCount() const { return static_cast<int>(names.size()); }
    int frameIndex() const { return index; }
    void Play() { active = true; }
    void Pause() { active = false; }
    /// Back to the first frame, shown now, and playing.
    void ResetToBeginning();
    /// Gathers the atlas's sprite names again (after a change of prefix or of atlas).
    void RebuildSpriteList();

protected:
    /// One frame's step; runs while the animation plays with more than one name and a rate.
    virtual void Step(float realDelta);
    void ShowFrame();

    void Created() override;
    void Frame() override;

    SpriteWidget* sprite = nullptr;
    std::vector<std::string> names;
    bool active = true;
    int index = 0;
    float gathered = 0;
};

}  // namespace engine::widgets
