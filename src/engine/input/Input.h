#pragma once

#include <functional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/input/Gesture.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/KeyboardEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/window/WindowEvent.h"

namespace engine {

class Engine;

/// The player's hands: the pointer stream of the mouse and the fingers, the gestures made of it, and
/// the back key. The window's events are pushed in as they arrive; tests push the same events.
/// Nothing happens until `Step`, which the frame loop runs at its input stage: first every gesture of
/// the frame's events, in order, then the raw events for the widgets, then the back key.
///
/// One exists at a time, made by the program (or a test) and found with `Get`. Main thread only.
class Input final : public Tracked {
public:
    using PickFunction = std::function<PickedObject(glm::vec2)>;

    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The one that exists; throws std::logic_error when none does.
    static Input& Get();
    static bool Exists();

    /// Runs `Step` at the engine's input stage of every frame, until this is destroyed. A pause of the
    /// application cancels the touches that are down: their lifts may never arrive.
    void Attach(Engine& engine);

    /// Thresholds of the gestures; the window sets the density.
    GestureSettings& settings() { return recognizer.settings; }

    /// Queues a window event for the next `Step`: pointer events and the back key, text and editing keys; the
    /// others are not for input and are ignored. The window already drops the key repeats of a held back key.
    void Push(const WindowEvent& event);
    /// Queues a pointer event, stamped with the real time of its arrival.
    void Push(PointerEvent event);
    /// Queues typing for the next `Step`.
    void Push(KeyboardEvent event);

    /// Adds a way to find the object under a screen position. Pickers are asked in rising `order`
    /// (equal orders in the order added) until one finds something: the widgets before the world.
    /// A picker given an `owner` is skipped once that owner is destroyed. Returns an id for removal.
    int AddPicker(PickFunction pick, int order = 0, const Tracked* owner = nullptr);
    void RemovePicker(int id);

    /// Handles the queued events: gestures, then `pointer` for the widgets, then `keyboard`, then the
    /// back key; then long presses that came due and the held touches.
    void Step();

    /// Touches that are down now (a held mouse button counts as one).
    int touchCount() const { return recognizer.touchCount(); }
    /// Whether the back key was pressed in this frame's events, and not taken.
    bool backPressed() const { return backThisFrame; }
    /// Takes this frame's back key: `backPressed()` answers false for the rest of the frame. For a
    /// listener of `back` that handles the key for something drawn over the game, which the game's
    /// own back handling must then not see.
    void TakeBack() { backThisFrame = false; }

    Relay<const Gesture&> touchStart;
    Relay<const Gesture&> touchHeld;  ///< every frame while a touch is down, its first frame included
    Relay<const Gesture&> longPress;
    Relay<const Gesture&> touchUp;
    Relay<const Gesture&> tap;
    Relay<const Gesture&> doubleTap;
    Relay<const Gesture&> dragStart;
    Relay<const Gesture&> drag;
    Relay<const Gesture&> dragEnd;
    Relay<const Gesture&> pinchStart;
    Relay<const Gesture&> pinch;
    Relay<const Gesture&> pinchEnd;
    /// Every pointer event of the frame, after its gestures: what the widgets work from.
    Relay<const PointerEvent&> pointer;
    /// The frame's typing, in order, after the pointer events: what text fields work from.
    Relay<const KeyboardEvent&> keyboard;
    /// The back key was pressed; once for each press.
    Relay<> back;

private:
    struct Picker {
        int id = 0;
        int order = 0;
        std::shared_ptr<Tracked::Life> owner;
        PickFunction pick;
    };

    PickedObject Pick(glm::vec2 position);
    void Dispatch(const Gesture& gesture);

    GestureRecognizer recognizer;
    std::vector<PointerEvent> queue;
    std::vector<KeyboardEvent> typed;
    // Room kept from step to step, so that a step allocates nothing once it has settled.
    std::vector<PointerEvent> spareEvents;
    std::vector<KeyboardEvent> spareKeys;
    std::vector<Gesture> spareGestures;
    int backPresses = 0;
    std::vector<Picker> pickers;
    int lastPicker = 0;
    bool backThisFrame = false;
};

}  // namespace engine
