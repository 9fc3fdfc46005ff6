#pragma once

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "platform/Prefs.h"
#include "platform/device/MainThreadQueue.h"
#include "storage/StorageFixture.h"

/// An engine on a manual clock, an empty preference store in memory, the main-thread queue drained
/// by the frame loop, and the network reachable.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        setenv("GORPY_ONLINE", "1", 1);
        UseTestCipher();
        platform::Prefs::Install(&prefs);
        platform::MainThreadQueue::Shared().Attach(engine);
    }
    ~ServicesTest() override { platform::Prefs::Install(nullptr); }

    /// Runs frames of 1/60 s for about `seconds`.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    platform::Prefs prefs;
};
