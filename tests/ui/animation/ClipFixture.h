#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/ClipAsset.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Object.h"
#include "ui/animation/AnimationComponents.h"

namespace Tavik::testing {

/// Clips made in code, "clips/<name>", and animations that play them on a manual clock.
class ClipTest : public EngineTest {
protected:
    ClipTest() { RegisterAnimationComponents(engine::ComponentTypes::Shared()); }

    static void AddClip(const std::string& name, float length, engine::WrapMode mode = engine::WrapMode::Once) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        clip->wrapMode = mode;
        engine::Clips::Add("clips/" + name, clip);
    }

    /// An animation whose default clip is the first name; it does not play by itself.
    engine::Animation& Anim(engine::Object& object, std::vector<std::string> names) {
        return object.AddComponent<engine::Animation>([&](engine::Animation& a) {
            a.playWhenEnabled = false;
            a.clip = engine::ClipAsset("clips/" + names.front());
            for (std::size_t i = 1; i < names.size(); ++i)
                a.clips.emplace_back("clips/" + names[i]);
        });
    }

    /// Runs frames until `done` answers true, at most `limit`; returns the seconds that took.
    template <class F>
    double Until(F done, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (done())
                return i / 60.0;
        }
        return -1;
    }
};

}  // namespace Tavik::testing
