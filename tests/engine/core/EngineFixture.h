#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

/// An engine on a manual clock with an empty running scene.
class EngineTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Engine engine{clock, 7};

    engine::Scene& scene() { return engine.activeScene(); }
    void Frames(int n, double step = 1.0 / 60.0) { engine.RunFrames(clock, n, step); }
    /// Runs frames, `pause` of real time apart, until `done` holds or `seconds` of real time have
    /// passed, for work that another thread or process answers; answers `done()`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10,
                  std::chrono::microseconds pause = std::chrono::milliseconds(1)) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::sleep_for(pause);
        }
        return done();
    }
};

/// Writes each hook it receives to a shared journal, tagged with its name.
class Journal : public engine::Component {
public:
    std::string label;
    std::vector<std::string>* journal = nullptr;
    engine::Ref<engine::Object> link;

    void Describe(engine::Fields& f) override {
        Component::Describe(f);
        f("label", label)("link", link);
        // The journal pointer is not content; copies share the original's through this static.
        if (!journal)
            journal = shared;
    }
    static inline std::vector<std::string>* shared = nullptr;

protected:
    void Note(const char* hook) {
        if (journal)
            journal->push_back(label + "." + hook);
    }
    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void Disabled() override { Note("Disabled"); }
    void Started() override { Note("Started"); }
    void Frame() override { Note("Frame"); }
    void Destroyed() override { Note("Destroyed"); }
};
