#pragma once

#include <string>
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
