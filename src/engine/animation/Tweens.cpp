/*
 * Builds each kind of tween, hands it to the animation system's manager and returns a reference to
 * it, which the manager's list keeps alive. The position and scale tweens share one helper that
 * binds a getter and a setter to the object.
 */
#include "engine/animation/Tweens.h"

#include "engine/core/Object.h"

namespace engine::Tweens {
namespace {

TweenManager& manager() {
    return AnimationSystem::Get().tweens();
}

// The getter runs when the tween starts, after its delay, so the start value is where the object
// stands then. The target matters because both functions hold a raw pointer: the tween has to die
// with the object.
ValueTween<glm::vec3>& Vec3(Object& object, std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                            const glm::vec3& end, float duration) {
    auto& t = manager().Add(std::make_unique<ValueTween<glm::vec3>>(std::move(get), std::move(set), end, duration));
    t.SetTarget(object);
    return t;
}

/// A tween that only waits: its completion is the call.
class Wait final : public Tween {
public:
    explicit Wait(float seconds) : Tween(seconds) {}
};

}  // namespace

ValueTween<glm::vec3>& Move(Object& object, const glm::vec3& end, float duration) {
    Object* o = &object;
    return Vec3(
        object, [o] { return o->position(); }, [o](const glm::vec3& v) { o->setPosition(v); }, end, duration);
}

ValueTween<glm::vec3>& LocalMove(Object& object, const glm::vec3& end, float duration) {
    Object* o = &object;
    return Vec3(
        object, [o] { return o->localPosition(); }, [o](const glm::vec3& v) { o->setLocalPosition(v); }, end, duration);
}

ValueTween<glm::vec3>& Scale(Object& object, const glm::vec3& end, float duration) {
    Object* o = &object;
    return Vec3(
        object, [o] { return o->localScale(); }, [o](const glm::vec3& v) { o->setLocalScale(v); }, end, duration);
}

ValueTween<glm::vec3>& Scale(Object& object, float end, float duration) {
    // One factor for the three axes: 2 becomes (2, 2, 2).
    return Scale(object, glm::vec3(end), duration);
}

PathTween& Path(Object& object, std::vector<glm::vec3> waypoints, float duration, PathType type, PathMode mode,
                int resolution) {
    return manager().Add(std::make_unique<PathTween>(object, std::move(waypoints), duration, type, mode, resolution));
}

ShakeTween& ShakePosition(Object& object, float duration, const glm::vec3& strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
    return manager().Add(
        std::make_unique<ShakeTween>(object, duration, strength, vibrato, randomness, snapping, fadeOut));
}

// The delay is the tween's duration, not a `SetDelay`, so its completion is the moment of the
// call. No target is set, so `Kill(target)` passes it by unless the caller sets one; `KillAll`
// reaches it.
Tween& DelayedCall(float delay, Callback<> callback, bool realtime) {
    Tween& t = manager().Add(std::make_unique<Wait>(delay));
    t.SetRealtime(realtime).OnComplete(std::move(callback));
    return t;
}

Sequence& NewSequence() {
    return manager().Add(std::make_unique<Sequence>());
}

int Kill(const Tracked& target, bool complete) {
    return manager().Kill(target, complete);
}

int KillAll(bool complete) {
    return manager().KillAll(complete);
}

// Paused tweens count too.
std::size_t Count() {
    return manager().count();
}

}  // namespace engine::Tweens
