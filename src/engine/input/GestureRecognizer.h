#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Gesture.h"
#include "engine/input/PointerEvent.h"

namespace engine {

/// Distances are in points, which `density` (pixels per point) turns into pixels, so a tap feels the
/// same on every screen.
struct GestureSettings {
    float tapDistance = 10;          ///< a touch that moves further from where it went down is a drag
    float doubleTapDistance = 30;    ///< the farthest apart the two taps of a double tap may go down
    double doubleTapInterval = 0.3;  ///< seconds from the first tap's release to the second's press
    double holdTime = 0.5;           ///< seconds a touch must stay still to be a long press
    float density = 1;               ///< pixels per point
};

/// Turns the pointer stream into gestures. Events must come in time order; the recogniser keeps no
/// clock of its own, so `Tick` tells it the time between events (for long presses and held touches).
///
/// A drag belongs to a lone touch: when a second touch goes down the drag ends and the first two
/// touches make a pair, which pinches from its first movement for as long as both are down. The scale is
/// measured from their distance when the pair formed. A pair that forms closer than the tap distance
/// (both touches on one spot, say) reports a scale of 1 until they are that far apart, and measures from
/// the distance at which they first are.
class GestureRecognizer {
public:
    /// Names the object under a screen position, or none. Asked once for every touch that goes down.
    using PickFunction = std::function<PickedObject(glm::vec2)>;

    GestureSettings settings;

    void setPick(PickFunction pick) { this->pick = std::move(pick); }

    /// Handles one event and appends the gestures it causes to `out`.
    void Handle(const PointerEvent& event, std::vector<Gesture>& out);
    /// Reports what time alone causes: long presses that have come due, then the held touches.
    void Tick(double now, std::vector<Gesture>& out);

    /// Touches (fingers and the held mouse button) that are down.
    int touchCount() const { return static_cast<int>(touches.size()); }
    /// Their pointer ids, in the order they went down.
    std::vector<int> activePointers() const;

private:
    struct Touch {
        int pointer = 0;
        glm::vec2 start{0, 0};
        glm::vec2 position{0, 0};
        double startTime = 0;
        PickedObject picked;
        bool moved = false;  // went beyond the tap distance
        bool dragging = false;
        bool longPressed = false;
        bool pinched = false;
    };
    struct LastTap {
        glm::vec2 position{0, 0};
        double time = 0;
    };

    Touch* Find(int pointer);
    Gesture Report(GestureKind kind, const Touch& touch, double time) const;
    Gesture ReportPinch(GestureKind kind, double time) const;
    void Down(const PointerEvent& event, std::vector<Gesture>& out);
    void Move(Touch& touch, glm::vec2 position, double time, std::vector<Gesture>& out);
    void Up(const PointerEvent& event, std::vector<Gesture>& out);
    float PinchDistance() const;
    void FormPair();
    float Pixels(float points) const { return points * settings.density; }

    PickFunction pick;
    std::vector<Touch> touches;  // in the order they went down
    std::optional<LastTap> lastTap;
    bool pinching = false;
    float pinchStartDistance = 0;
    glm::vec2 pinchCentre{0, 0};
};

}  // namespace engine
