#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Fields.h"

namespace engine {

class AnimationClip;

/// What a clip does when its time runs past its end (or its start, played backward).
enum class WrapMode {
    Default = 0,       ///< the clip's own mode; for a clip, `Once`
    Once = 1,          ///< stops at the end, showing the end, and rewinds
    Loop = 2,          ///< starts again
    PingPong = 3,      ///< turns round and plays back, and so on
    ClampForever = 4,  ///< holds the end and goes on playing
};

/// One animated number of a clip: a curve over the clip's time, written every frame to a
/// property of the animated object or of an object below it.
///
/// `property` names, for an empty `component`, a channel of the transform: "position.x",
/// "rotation.z" (local Euler angles in degrees), "scale.y". Otherwise `component` is a
/// component's content type name and `property` one of its float fields ("alpha"), or a
/// channel of a vector or colour field ("color.a", "offset.x").
struct ClipCurve {
    std::string path;  ///< of an object below the animated one, "/"-separated; empty for itself
    std::string component;
    std::string property;
    Curve curve;

    void Describe(Fields& fields) {
        fields("path", path)("component", component)("property", property);
        curve.Describe(fields);
    }
};

/// A call at a time of a clip: the function named `function` of the animated object's
/// components, through the handlers listed in `ClipEventRegistry`.
struct ClipEvent {
    float time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    /// A clip to pass along; set by code, never by content.
    std::shared_ptr<const AnimationClip> clipParameter;

    void Describe(Fields& fields) {
        fields("time", time)("function", function)("string", stringParameter)("float", floatParameter)("int",
                                                                                                       intParameter);
    }
};

/// A keyframe clip: curves and events over time, shared by every player that plays it. A clip
/// is never changed once loaded; each player copies its events into its own state, where they
/// may be changed.
class AnimationClip {
public:
    std::string name;
    /// Seconds; 0 takes the time of the last key or event.
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;

    void Describe(Fields& fields) {
        fields("name", name)("length", length)("wrapMode", wrapMode)("curves", curves)("events", events);
    }

    /// Makes a clip read from content ready to play: orders the events by time and works out
    /// the length. Throws `std::invalid_argument` naming a curve whose keys are out of order, an
    /// event without a function, or a time that is not a finite number.
    void Prepare();
};

}  // namespace engine
