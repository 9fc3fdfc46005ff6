/*
 * Runs a scene full of endless tweens, a looping sequence, an animation clip and a particle
 * system, and expects their frames to allocate no heap memory once warmed up. The address
 * sanitizer calls OnAllocate for allocations, and that hook adds to a shared counter while a
 * shared flag is up. The test raises the flag around the measured frames alone. In a build without
 * the sanitizer it skips.
 */
#include <atomic>
#include <cstddef>
#include <memory>

#include "../core/EngineFixture.h"
#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tweens.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

using namespace engine;

namespace {

// Gates OnAllocate, so that setup and warm-up go uncounted. Atomic, as the hook runs on whichever
// thread allocates.
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};

[[maybe_unused]] void OnAllocate(const volatile void*, std::size_t) {
    if (counting)
        ++allocations;
}
[[maybe_unused]] void OnFree(const volatile void*) {}

TEST_F(EngineTest, RunningTweensClipsAndParticlesAllocateNothingFrameToFrame) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "allocations are counted through the address sanitizer's hooks";
#else
    __sanitizer_install_malloc_and_free_hooks(&OnAllocate, &OnFree);
    Object& o = scene().CreateObject("busy");
    int beats = 0;
    Tweens::LocalMove(o, {3, 0, 0}, 0.4f).SetLoops(-1, LoopType::Yoyo);
    Tweens::Scale(o, 2, 0.3f).SetEase(Ease::Flash, 3, 0.2f).SetLoops(-1);
    Sequence& s = Tweens::NewSequence();
    s.Append(Tweens::To<glm::vec3>([&o] { return o.localEulerAngles(); },
                                   [&o](const glm::vec3& v) { o.setLocalEulerAngles(v); }, {0, 0, 90}, 0.2f))
        .AppendCallback([&] { ++beats; })
        .Append(Tweens::To<float>([] { return 0.0f; }, [](const float&) {}, 1, 0.2f))
        .SetLoops(-1, LoopType::Yoyo);
    Object& walker = scene().CreateObject("walker");
    Tweens::Path(walker, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0.5f, PathType::CatmullRom, PathMode::Sidescroller2D)
        .SetLoops(-1);
    Tweens::ShakePosition(walker, 100, glm::vec3(0.5f), 10);
    // Still waiting when the test ends, so a pending delayed call is part of the measured load.
    Tweens::DelayedCall(100, [] {});

    auto clip = std::make_shared<AnimationClip>();
    clip->name = "idle";
    clip->wrapMode = WrapMode::PingPong;
    clip->curves.push_back({"", "", "position.y", Curve::Line(0, 0, 1, 1)});
    clip->curves.push_back({"", "", "rotation.z", Curve::Line(0, 0, 1, 45)});
    clip->Prepare();
    Object& dancer = scene().CreateObject("dancer");
    Animation& anim = dancer.AddComponent<Animation>();
    anim.AddClip(clip);
    anim.Play("idle");

    Object& fx = scene().CreateObject("fx");
    fx.AddComponent<ParticleSystem>([](ParticleSystem& ps) {
        ps.rateOverTime = 200;
        ps.startLifetime = {0.5f, 1};
        ps.bursts = {{0.2f, 20, 3, 0.1f}};
        ps.duration = 1;
        ps.gravityModifier = 1;
    });

    Frames(120);  // every buffer reaches its working size
    // Taken after the warm-up, so the final check proves that callbacks ran within the measured
    // frames and that zero allocations did not come from idle tweens.
    const int beatsBefore = beats;
    allocations = 0;
    counting = true;
    Frames(300);
    // Lowered before the checks, whose own allocations would otherwise be counted.
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(beats, beatsBefore) << "the sequence kept running";
#endif
}

}  // namespace
