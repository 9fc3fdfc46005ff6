#pragma once

namespace Tavik {

/// What an animated toast needs of the clip player beside it: play its clip from the start, stop
/// it, and the clip's length.
class IClipPlayer {
public:
    virtual ~IClipPlayer() = default;
    /// Activates the object and plays the clip from its start.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    /// Seconds of game time the clip lasts.
    virtual float clipLength() const = 0;
};

}  // namespace Tavik
