/*
 * Turns pointer events into gestures, keeping a list of touches in the order they went down.
 * Handle passes events to Down, Move or Up, and Tick adds what time alone brings. The first two
 * entries of the list are the pinching pair, so lifting one of them ends the pinch and may form a
 * new pair. Up builds its gestures before it erases the touch, so their touch count still includes
 * it.
 */
#include "engine/input/GestureRecognizer.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {

void GestureRecognizer::Handle(const PointerEvent& event, std::vector<Gesture>& out) {
    switch (event.phase) {
        case PointerEvent::Phase::Down:
            if (Touch* touch = Find(event.pointer))
                Move(*touch, event.position, event.time, out);  // a repeated press is only a move
            else
                Down(event, out);
            break;
        case PointerEvent::Phase::Move:
            if (Touch* touch = Find(event.pointer))
                Move(*touch, event.position, event.time, out);
            break;
        case PointerEvent::Phase::Up:
        case PointerEvent::Phase::Cancel: Up(event, out); break;
    }
}

void GestureRecognizer::Tick(double now, std::vector<Gesture>& out) {
    for (Touch& touch : touches) {
        // Long presses are found here alone: a touch held past the hold time but lifted before a
        // Tick sees it can still count as a tap.
        if (!touch.moved && !touch.longPressed && !touch.pinched && now - touch.startTime >= settings.holdTime) {
            touch.longPressed = true;
            out.push_back(Report(GestureKind::LongPress, touch, now));
        }
    }
    for (const Touch& touch : touches)
        out.push_back(Report(GestureKind::TouchHeld, touch, now));
}

std::vector<int> GestureRecognizer::activePointers() const {
    std::vector<int> pointers;
    for (const Touch& touch : touches)
        pointers.push_back(touch.pointer);
    return pointers;
}

// The result points into the vector, so it holds until the next push_back or erase.
GestureRecognizer::Touch* GestureRecognizer::Find(int pointer) {
    const auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.pointer == pointer; });
    return it == touches.end() ? nullptr : &*it;
}

Gesture GestureRecognizer::Report(GestureKind kind, const Touch& touch, double time) const {
    Gesture gesture;
    gesture.kind = kind;
    gesture.pointer = touch.pointer;
    gesture.position = touch.position;
    gesture.startPosition = touch.start;
    gesture.startTime = touch.startTime;
    gesture.time = time;
    gesture.touchCount = touchCount();
    gesture.picked = touch.picked;
    return gesture;
}

Gesture GestureRecognizer::ReportPinch(GestureKind kind, double time) const {
    Gesture gesture = Report(kind, touches[0], time);
    gesture.position = pinchCentre;
    gesture.startPosition = (touches[0].start + touches[1].start) * 0.5f;
    // A start distance of 0 means the pair has not parted yet, and the scale stays 1. From 100
    // pixels to 150 it is 1.5.
    if (pinchStartDistance > 0)
        gesture.pinchScale = PinchDistance() / pinchStartDistance;
    return gesture;
}

void GestureRecognizer::FormPair() {
    const float distance = PinchDistance();
    // With a tap distance of 10 and a density of 2, touches 15 pixels apart store 0, because a
    // scale measured from so short a distance would jump.
    pinchStartDistance = distance >= Pixels(settings.tapDistance) ? distance : 0;
    pinchCentre = (touches[0].position + touches[1].position) * 0.5f;
}

void GestureRecognizer::Down(const PointerEvent& event, std::vector<Gesture>& out) {
    Touch touch;
    touch.pointer = event.pointer;
    touch.start = touch.position = event.position;
    touch.startTime = event.time;
    if (pick)
        touch.picked = pick(event.position);
    touches.push_back(touch);
    out.push_back(Report(GestureKind::TouchStart, touches.back(), event.time));
    if (touches.size() == 2) {
        // A second finger turns whatever the first was doing into a pinch.
        FormPair();
        // The pinched mark stays for the rest of the touch, so neither finger can tap or long
        // press later, even once the other has lifted.
        for (Touch& each : touches) {
            each.pinched = true;
            if (each.dragging) {
                each.dragging = false;
                out.push_back(Report(GestureKind::DragEnd, each, event.time));
            }
        }
    } else if (touches.size() > 2) {
        touches.back().pinched = true;
    }
}

void GestureRecognizer::Move(Touch& touch, glm::vec2 position, double time, std::vector<Gesture>& out) {
    const glm::vec2 delta = position - touch.position;
    if (delta == glm::vec2(0, 0))
        return;
    touch.position = position;
    // Measured from where the touch went down, so slow movement adds up. The mark is not cleared,
    // so coming back does not make it a tap again.
    if (!touch.moved && glm::distance(position, touch.start) > Pixels(settings.tapDistance))
        touch.moved = true;

    if (touches.size() >= 2) {
        if (&touch != &touches[0] && &touch != &touches[1])
            return;  // a third finger takes no part
        const glm::vec2 centre = (touches[0].position + touches[1].position) * 0.5f;
        if (pinchStartDistance <= 0 && PinchDistance() >= Pixels(settings.tapDistance))
            pinchStartDistance = PinchDistance();  // the touches have just parted: measure from here
        // PinchStart still carries the centre from before this movement; the Pinch that follows
        // moves it on and reports the difference as delta.
        if (!pinching) {
            pinching = true;
            out.push_back(ReportPinch(GestureKind::PinchStart, time));
        }
        Gesture gesture = ReportPinch(GestureKind::Pinch, time);
        gesture.delta = centre - pinchCentre;
        pinchCentre = gesture.position = centre;
        out.push_back(gesture);
        return;
    }

    if (touch.dragging) {
        Gesture gesture = Report(GestureKind::Drag, touch, time);
        gesture.delta = delta;
        out.push_back(gesture);
    } else if (touch.moved) {
        // The delta covers the whole way from the press, so it and the later drags add up to the
        // full movement. A finger left over from a pinch can start a drag here too, with its
        // movement during the pinch included.
        touch.dragging = true;
        Gesture gesture = Report(GestureKind::DragStart, touch, time);
        gesture.delta = position - touch.start;
        out.push_back(gesture);
    }
}

void GestureRecognizer::Up(const PointerEvent& event, std::vector<Gesture>& out) {
    Touch* found = Find(event.pointer);
    if (!found)
        return;
    const bool cancelled = event.phase == PointerEvent::Phase::Cancel;
    // Move leaves the list itself unchanged, so found stays valid. Running it first makes a lift
    // far from the press a drag, not a tap.
    if (!cancelled)
        Move(*found, event.position, event.time, out);  // the lift may land away from the last move

    const std::size_t index = static_cast<std::size_t>(found - touches.data());
    Touch& touch = touches[index];
    if (touch.dragging)
        out.push_back(Report(GestureKind::DragEnd, touch, event.time));
    // ReportPinch reads both entries of the pair, so it must run before the erase. Lifting a third
    // finger leaves the pinch running.
    if (pinching && index < 2) {
        out.push_back(ReportPinch(GestureKind::PinchEnd, event.time));
        pinching = false;
    }
    Gesture up = Report(GestureKind::TouchUp, touch, event.time);
    up.cancelled = cancelled;
    out.push_back(up);

    if (!cancelled && !touch.moved && !touch.longPressed && !touch.pinched) {
        out.push_back(Report(GestureKind::Tap, touch, event.time));
        // A first tap released at 1.0 and a second pressed at 1.25 are 0.25 apart, within the
        // default 0.3.
        if (lastTap && touch.startTime - lastTap->time <= settings.doubleTapInterval &&
            glm::distance(touch.start, lastTap->position) <= Pixels(settings.doubleTapDistance)) {
            out.push_back(Report(GestureKind::DoubleTap, touch, event.time));
            lastTap.reset();  // a third tap starts a new pair
        } else {
            lastTap = LastTap{touch.start, event.time};
        }
    } else {
        lastTap.reset();  // only taps in a row make a double tap
    }
    touches.erase(touches.begin() + static_cast<std::ptrdiff_t>(index));
    // pinching is false by now, so the new pair measures from its present distance and its first
    // movement reports a new PinchStart.
    if (index < 2 && touches.size() >= 2)
        FormPair();  // the next two fingers may pinch on
}

float GestureRecognizer::PinchDistance() const {
    return glm::distance(touches[0].position, touches[1].position);
}

}  // namespace engine
