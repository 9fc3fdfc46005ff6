#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::widgets {

class SpriteWidget;

/// Flips the sprite widget on its object through the sprites of its atlas whose names begin with
/// `prefix`, in ascending order of name, `rate` frames a second on real time. At the end
/// of the names it starts over, or unless `loop` stops on the last one. With `resize` the widget
/// takes each sprite's size.
class FrameAnimation : public Component {
public:
    int rate = 30;
    std::string prefix;
    bool loop = true;
    bool resize = true;

    void Describe(Fields& fields) override;

    bool isPlaying() const { return active; }
    int frameCount() const { return static_cast<int>(names.size()); }
    int frameIndex() const { return index; }
    void Play() { active = true; }
    void Pause() { active = false; }
    /// Back to the first frame, shown now, and playing.
    void Restart();
    /// Gathers the atlas's sprite names again (after a change of prefix or of atlas).
    void CollectFrames();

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
