/*
 * Collects pointer, typing and back events as they are pushed and, once per `Step`, turns them
 * into gestures and hands everything to the relays. Pushing only stores; `Step` takes the queues,
 * feeds the pointer events to the recogniser, then dispatches gestures, raw pointer events, typing
 * and back presses in that order. The recogniser is given `Pick`, which asks the registered
 * pickers for the object under a position. A pointer shared by the whole source makes the single
 * instance reachable.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

Input* current = nullptr;

}  // namespace

// A second instance throws before `current` is touched, and its destructor then does not run, so
// the first one stays registered.
Input::Input() {
    if (current)
        throw std::logic_error("a second Input while one exists");
    current = this;
    recognizer.setPick([this](glm::vec2 position) { return Pick(position); });
}

Input::~Input() {
    current = nullptr;
}

Input& Input::Get() {
    if (!current)
        throw std::logic_error("no Input exists");
    return *current;
}

bool Input::Exists() {
    return current != nullptr;
}

void Input::Attach(Engine& engine) {
    engine.AddStage(Stage::Input, Callback<>(this, &Input::Step));
    engine.applicationPaused.Add(Callback<bool>(this, [this](bool paused) {
        if (!paused)
            return;
        // `Push` only queues, so the recogniser still counts these pointers as down until the next
        // `Step` handles the cancels.
        for (int pointer : recognizer.activePointers())
            Push(PointerEvent{PointerEvent::Phase::Cancel, pointer});
    }));
}

void Input::Push(PointerEvent event) {
    // Replaces whatever time the caller put into the event.
    event.time = Time::realtimeSinceStartup();
    queue.emplace_back(event);
}

// Text and keys share one queue and so keep their order relative to each other; a back press is
// only counted, so its place among the other events is not kept.
void Input::Push(const WindowEvent& event) {
    using Type = WindowEvent::Type;
    switch (event.type) {
        case Type::PointerDown: Push(PointerEvent{PointerEvent::Phase::Down, event.pointer, event.position}); break;
        case Type::PointerMove: Push(PointerEvent{PointerEvent::Phase::Move, event.pointer, event.position}); break;
        case Type::PointerUp: Push(PointerEvent{PointerEvent::Phase::Up, event.pointer, event.position}); break;
        case Type::Back: ++backPresses; break;
        case Type::Text: Push(KeyboardEvent{KeyboardEvent::Kind::Text, event.text}); break;
        case Type::Key: Push(KeyboardEvent{KeyboardEvent::Kind::Key, {}, event.key}); break;
        default: break;
    }
}

void Input::Push(KeyboardEvent event) {
    typed.push_back(std::move(event));
}

int Input::AddPicker(PickFunction pick, int order, const Tracked* owner) {
    // Ids start at 1. The shared life token outlasts the owner, so `Pick` can still read `alive`
    // after the owner is gone.
    Picker picker{++lastPicker, order, owner ? owner->lifeToken() : nullptr, std::move(pick)};
    // Kept sorted by order; a new picker goes after those of its own order.
    const auto at = std::upper_bound(pickers.begin(), pickers.end(), order,
                                     [](int value, const Picker& each) { return value < each.order; });
    // With orders 0, 0, 5 in the list, another 0 goes in at index 2, just before the 5.
    pickers.insert(at, std::move(picker));
    return lastPicker;
}

void Input::RemovePicker(int id) {
    std::erase_if(pickers, [id](const Picker& each) { return each.id == id; });
}

void Input::Step() {
    // Events pushed by listeners while this runs wait for the next step, in the room that the last
    // step left; a step run from inside a listener makes room of its own.
    std::vector<PointerEvent> events = std::move(spareEvents);
    events.swap(queue);
    std::vector<KeyboardEvent> keys = std::move(spareKeys);
    keys.swap(typed);
    // Taken and zeroed before listeners run, so a back press pushed during the dispatch counts for
    // the next step.
    const int presses = std::exchange(backPresses, 0);

    std::vector<Gesture> gestures = std::move(spareGestures);
    // The gestures of all events are gathered before the first is dispatched, so a listener acts
    // only after the whole batch has been recognised.
    for (const PointerEvent& event : events)
        recognizer.Handle(event, gestures);
    recognizer.Tick(Time::realtimeSinceStartup(), gestures);
    for (const Gesture& gesture : gestures)
        Dispatch(gesture);
    for (const PointerEvent& event : events)
        pointer.Dispatch(event);
    for (const KeyboardEvent& event : keys)
        keyboard.Dispatch(event);

    // Set before `back` is dispatched, so that a listener's `TakeBack` lasts; set afterwards, it
    // would be undone. A step without presses resets it to false.
    backThisFrame = presses > 0;
    for (int i = 0; i < presses; ++i)
        back.Dispatch();

    // Clearing a vector keeps its capacity, which the moves below hand on to the next step.
    events.clear();
    keys.clear();
    gestures.clear();
    spareEvents = std::move(events);
    spareKeys = std::move(keys);
    spareGestures = std::move(gestures);
}

PickedObject Input::Pick(glm::vec2 position) {
    // A picker may add or remove pickers while it runs, so go by a copy.
    const std::vector<Picker> asked = pickers;
    for (const Picker& picker : asked) {
        // Checked just before each call, since a picker asked earlier in this loop may have
        // destroyed the owner while the copy still lists its picker. A null token means no owner,
        // and such a picker is always asked.
        if (picker.owner && !picker.owner->alive)
            continue;
        if (PickedObject found = picker.pick(position))
            return found;
    }
    return {};
}

void Input::Dispatch(const Gesture& gesture) {
    switch (gesture.kind) {
        case GestureKind::TouchStart: touchStart.Dispatch(gesture); break;
        case GestureKind::TouchHeld: touchHeld.Dispatch(gesture); break;
        case GestureKind::LongPress: longPress.Dispatch(gesture); break;
        case GestureKind::DragStart: dragStart.Dispatch(gesture); break;
        case GestureKind::Drag: drag.Dispatch(gesture); break;
        case GestureKind::DragEnd: dragEnd.Dispatch(gesture); break;
        case GestureKind::PinchStart: pinchStart.Dispatch(gesture); break;
        case GestureKind::Pinch: pinch.Dispatch(gesture); break;
        case GestureKind::PinchEnd: pinchEnd.Dispatch(gesture); break;
        case GestureKind::TouchUp: touchUp.Dispatch(gesture); break;
        case GestureKind::Tap: tap.Dispatch(gesture); break;
        case GestureKind::DoubleTap: doubleTap.Dispatch(gesture); break;
    }
}

}  // namespace engine
