#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Tavik {

/// The flip-book shared by the sprite-frame animations: it shows the records of `frames` one
/// after another on a target, `fps` frames a second or for each record's own `duration`, sped up
/// by `speed`, on scaled game time. At the end of each pass `onComplete` runs, and a pass that
/// does not loop stops on its last frame.
///
/// Whether there is anything to show (`hasSprite`: a target and a frame) and to animate
/// (`hasAnimation`: also two frames and a rate) is decided once, when the component is created.
/// A frame time that is not positive (a speed or duration of 0 or less) holds the current frame
/// instead of advancing; frame numbers outside the list change nothing.
///
/// `Derived` supplies `ShowFrame(const Info&, bool snap)` and `ResetKeepsPlaying()`.
template <class Derived, class Info, class Target>
class SpriteFrameSequence : public engine::Component {
public:
    engine::Ref<Target> sprTarget;
    int fps = 30;
    /// Each record's `duration` decides how long it shows, instead of `fps`.
    bool useFrameDuration = false;
    float speed = 1;
    bool useLoop = true;
    bool playOnCreate = true;
    std::vector<Info> frames;
    /// Runs at the end of every pass, of a looping animation too.
    engine::CallbackList<> onComplete;

    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        fields("sprTarget", sprTarget)("fps", fps)("useFrameDuration", useFrameDuration)("speed", speed);
        fields("useLoop", useLoop)("playOnCreate", playOnCreate)("frames", frames);
    }

    /// From the first frame, playing.
    void Play() {
        Reset();
        playing = true;
    }
    void Stop() { playing = false; }
    void Pause() { playing = false; }
    void Resume() { playing = true; }
    /// Shows the first frame and starts the pass over.
    void Reset() {
        if (hasSpriteFlag && !frames.empty()) {
            ShowAt(0, true);
            if (useFrameDuration)
                frameTime = frames[0].duration / speed;
        }
        deltaTime = 0;
        idx = 0;
        playing = self().ResetKeepsPlaying();
    }
    /// Shows a frame and holds it until `Play` or `Resume`.
    void GotoAndStop(int frame) {
        if (frame < 0 || frame >= totalFrames())
            return;
        if (hasSpriteFlag)
            ShowAt(frame, false);
        deltaTime = 0;
        idx = frame;
        playing = false;
    }
    void Show() { object().setActive(true); }
    void Hide() { object().setActive(false); }

    int totalFrames() const { return static_cast<int>(frames.size()); }
    int framesPerSecond() const { return fps; }
    void setFramesPerSecond(int value) {
        fps = value;
        frameTime = 1.0f / static_cast<float>(value) / speed;
    }
    float animationSpeed() const { return speed; }
    void setAnimationSpeed(float value) {
        speed = value;
        frameTime = 1.0f / static_cast<float>(fps) / value;
        if (useFrameDuration && InRange(idx))
            frameTime = frames[static_cast<std::size_t>(idx)].duration / speed;
    }
    bool loop() const { return useLoop; }
    void setLoop(bool value) { useLoop = value; }
    bool ready() const { return isReady; }
    bool isPlaying() const { return playing; }
    void setIsPlaying(bool value) { playing = value; }

    bool hasSprite() const { return hasSpriteFlag; }
    bool hasAnimation() const { return hasAnimationFlag; }
    /// Seconds the current frame shows.
    float currentFrameTime() const { return frameTime; }
    /// The frame shown.
    int frameIndex() const { return idx; }

protected:
    void Created() override {
        hasSpriteFlag = sprTarget && !frames.empty();
        hasAnimationFlag = sprTarget && fps > 0 && frames.size() >= 2;
        frameTime = 1.0f / static_cast<float>(fps) / speed;
        if (hasAnimationFlag && useFrameDuration)
            frameTime = frames[0].duration / speed;
        if (playOnCreate) {
            Reset();
            playing = true;
        } else {
            playing = false;
        }
        isReady = true;
    }

    void Frame() override {
        if (!hasAnimationFlag || !playing)
            return;
        deltaTime += engine::Time::deltaTime();
        if (!(frameTime > 0)) {
            deltaTime = 0;  // no positive frame time: the frame holds
            return;
        }
        while (frameTime < deltaTime) {
            deltaTime -= frameTime;
            ++idx;
            if (idx >= totalFrames()) {
                idx = 0;
                playing = useLoop;
                onComplete.Invoke();
                if (!InRange(idx))
                    return;  // a handler emptied the list
            }
            if (useFrameDuration) {
                frameTime = frames[static_cast<std::size_t>(idx)].duration / speed;
                if (!(frameTime > 0)) {
                    deltaTime = 0;
                    if (playing)
                        ShowAt(idx, true);
                    return;
                }
            }
            if (playing)
                ShowAt(idx, true);
        }
    }

    /// Drops the target and the listeners, after which nothing is shown or animated.
    void Forget() {
        sprTarget = nullptr;
        onComplete.Clear();
        isReady = false;
        hasAnimationFlag = false;
    }

    bool hasSpriteFlag = false;
    bool hasAnimationFlag = false;
    bool isReady = false;
    bool playing = false;
    float frameTime = 0;
    float deltaTime = 0;
    int idx = 0;

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    bool InRange(int i) const { return i >= 0 && i < totalFrames(); }
    void ShowAt(int i, bool snap) {
        if (InRange(i) && sprTarget)
            self().ShowFrame(frames[static_cast<std::size_t>(i)], snap);
    }
};

}  // namespace Tavik
