/*
 * Window events pushed into an attached input wait until the engine runs a frame, and only then
 * reach listeners as gestures, raw pointer events and back presses. The fixture's listeners write
 * one word per gesture into a shared journal, so the order of entries is the order of the calls.
 * Frames moves the manual clock, Push queues events between frames, and Take returns the journal
 * and empties it, so an expectation covers what came since the last Take. Watcher writes to the
 * same journal from its frame hook, which shows what a component can read at that point.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

using Type = WindowEvent::Type;

// An input attached to an engine on a manual clock, with a journal of what its listeners hear.
class InputTest : public EngineTest {
protected:
    InputTest() {
        input.Attach(engine);
        auto note = [this](const char* name) {
            return Callback<const Gesture&>([this, name](const Gesture& g) {
                journal.push_back(name);
                // Overwritten by every noted gesture, held ones included, so a test reading it
                // must know which kind was told last.
                last = g;
            });
        };
        input.touchStart.Add(note("start"));
        input.touchHeld.Add(note("held"));
        input.longPress.Add(note("long"));
        input.touchUp.Add(note("up"));
        input.tap.Add(note("tap"));
        input.doubleTap.Add(note("double"));
        input.dragStart.Add(note("dragStart"));
        input.drag.Add(note("drag"));
        input.dragEnd.Add(note("dragEnd"));
        input.pinch.Add(note("pinch"));
    }

    // The events a window sends.
    void Push(Type type, float x, float y, int pointer = 0) { input.Push(WindowEvent{type, {x, y}, pointer}); }
    // Held entries come in every frame while a touch is down, so they are left out by default. The
    // journal is cleared either way, and those left out are gone too.
    std::vector<std::string> Take(bool withHeld = false) {
        std::vector<std::string> taken;
        for (const std::string& entry : journal) {
            if (withHeld || entry != "held")
                taken.push_back(entry);
        }
        journal.clear();
        return taken;
    }

    Input input;
    std::vector<std::string> journal;
    Gesture last;
};

// Reads the input at its frame hook, after the input stage.
class Watcher : public Component {
public:
    // Used without a null check, so it must be set before the first frame. The tests do that in
    // the callback given to AddComponent.
    std::vector<std::string>* journal = nullptr;

protected:
    void Frame() override {
        // Gives "frame:1" with one touch down, or "frame:0:back" with none down in a frame that
        // got a back key.
        journal->push_back("frame:" + std::to_string(Input::Get().touchCount()) +
                           (Input::Get().backPressed() ? ":back" : ""));
    }
};

TEST_F(InputTest, InjectedEventsBecomeGesturesAtTheInputStageBeforeWidgetsAndFrameHooks) {
    scene().CreateObject("watcher").AddComponent<Watcher>([this](Watcher& w) { w.journal = &journal; });
    input.pointer.Add([this](const PointerEvent& e) { journal.push_back("pointer:" + std::to_string(int(e.phase))); });
    Frames(1);
    // The frame just run has already written the watcher's own entry, which would otherwise lead
    // the next list.
    journal.clear();

    Push(Type::PointerDown, 10, 10);
    EXPECT_TRUE(journal.empty());  // nothing before the frame runs
    Frames(1);
    EXPECT_EQ(Take(true), (std::vector<std::string>{"start", "held", "pointer:0", "frame:1"}));

    Push(Type::PointerMove, 12, 10);
    Push(Type::PointerUp, 12, 10);
    Frames(1);
    // The move of 2 stays within the tap distance, so the release is still a tap. Gestures of both
    // events come before the first raw event, and the lifted touch is neither held nor counted in
    // the frame hook.
    EXPECT_EQ(Take(true), (std::vector<std::string>{"up", "tap", "pointer:1", "pointer:2", "frame:0"}));
}

TEST_F(InputTest, EventsAreTimedByTheEngineClock) {
    // The release stays queued when this returns, but carries the clock's time from its push. The
    // next call's first frame handles it after the clock has moved on by `seconds`, which makes
    // `seconds` the gap between release and press.
    auto tapAfter = [this](double seconds) {
        Frames(1, seconds);
        Push(Type::PointerDown, 50, 50);
        Frames(1, 0.05);
        Push(Type::PointerUp, 50, 50);
    };
    Frames(1);
    tapAfter(0);
    tapAfter(0.2);  // released at 0.05, pressed again 0.2 later
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"start", "up", "tap", "start", "up", "tap", "double"}));
    tapAfter(1);
    tapAfter(0.4);
    Frames(1);
    // Gaps of 1 and 0.4 seconds are both too long for a pair, where 0.2 was short enough.
    EXPECT_EQ(Take(), (std::vector<std::string>{"start", "up", "tap", "start", "up", "tap"}));

    // Held every frame, and a long press once the hold time has passed on the clock.
    Push(Type::PointerDown, 50, 50);
    // Forty frames are about 0.67 seconds, past the hold time of half a second.
    Frames(40);
    std::vector<std::string> kinds = Take(true);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "held"), 40);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "long"), 1);
    EXPECT_NEAR(last.duration(), 40 / 60.0, 1e-6);  // pushed between frames, at the last frame's time
}

TEST_F(InputTest, BackKeyIsPressedForTheFrameOfItsEvent) {
    scene().CreateObject("watcher").AddComponent<Watcher>([this](Watcher& w) { w.journal = &journal; });
    int backs = 0;
    input.back.Add([&] { ++backs; });
    Frames(1);

    input.Push(WindowEvent{Type::Back});
    Frames(2);
    input.Push(WindowEvent{Type::Back});
    input.Push(WindowEvent{Type::Back});
    input.Push(WindowEvent{Type::Minimized});  // not for input
    // Two back events in one frame call the listener twice but give the frame hook a single
    // ":back". With the earlier one that makes three calls and two marked frames.
    Frames(1);
    EXPECT_EQ(backs, 3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"frame:0", "frame:0:back", "frame:0", "frame:0:back"}));
}

TEST_F(InputTest, PickersAreAskedInOrderUntilOneFinds) {
    Object& button = scene().CreateObject("button");
    Object& ball = scene().CreateObject("ball");
    Object& owner = scene().CreateObject("owner");
    std::vector<std::string> asked;
    input.AddPicker(
        [&](glm::vec2) -> PickedObject {
            asked.push_back("world");
            return ball;
        },
        10);
    // Added without an order, this picker is still asked before the one added with 10, so lower
    // orders go first.
    const int widgets = input.AddPicker([&](glm::vec2 at) -> PickedObject {
        asked.push_back("widgets");
        return at.x < 100 ? PickedObject(button) : PickedObject();
    });
    input.AddPicker(
        [&](glm::vec2) -> PickedObject {
            asked.push_back("gone");
            return owner;
        },
        -5, &owner);
    // At -5 this owner's picker would be asked ahead of the others. Destroying the owner takes it
    // out, so "gone" never shows up in `asked`.
    DestroyImmediate(owner);

    struct Case {
        float x;
        Object* picked;
        std::vector<std::string> asked;
    };
    for (const Case& each : {Case{50, &button, {"widgets"}}, Case{150, &ball, {"widgets", "world"}}}) {
        Push(Type::PointerDown, each.x, 10);
        Push(Type::PointerMove, 400, 400);  // dragged anywhere, the touch keeps what it went down on
        Push(Type::PointerUp, 400, 400);
        Frames(1);
        EXPECT_EQ(last.picked, PickedObject(*each.picked)) << each.x;
        // Three events were pushed but only one round of questions was asked: picking happens at
        // the press. At 50 the button ends the search, at 150 the widgets find nothing and the
        // world is asked.
        EXPECT_EQ(asked, each.asked) << each.x;
        asked.clear();
    }

    input.RemovePicker(widgets);
    Push(Type::PointerDown, 50, 10);
    Frames(1);
    EXPECT_EQ(last.picked, PickedObject(ball));

    // A touch holds its object weakly: once destroyed it reads as nothing.
    DestroyImmediate(ball);
    // The touch is still down, so this frame reports it as held again and refreshes `last`.
    Frames(1);
    EXPECT_FALSE(last.picked);
}

TEST_F(InputTest, CountsActiveTouchesAndPinches) {
    float scale = 0;
    input.pinch.Add([&](const Gesture& g) { scale = g.pinchScale; });
    Push(Type::PointerDown, 100, 100, 1);
    Push(Type::PointerDown, 200, 100, 2);
    Frames(1);
    EXPECT_EQ(input.touchCount(), 2);
    Push(Type::PointerMove, 300, 100, 2);
    Frames(1);
    // The fingers went down 100 apart and are now 200 apart.
    EXPECT_FLOAT_EQ(scale, 2);
    Push(Type::PointerUp, 300, 100, 2);
    Frames(1);
    EXPECT_EQ(input.touchCount(), 1);
    input.Push(PointerEvent{PointerEvent::Phase::Cancel, 1});
    Frames(1);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"start", "start", "pinch", "up", "up"}));

    // Touches that are down when the application pauses end there, without a tap.
    Push(Type::PointerDown, 10, 10);
    Frames(1);
    // No frame runs between pausing and resuming, and the touch must end all the same.
    engine.SetPaused(true);
    engine.SetPaused(false);
    Frames(1);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"start", "up"}));
    EXPECT_TRUE(last.cancelled);
}

}  // namespace
}  // namespace engine
