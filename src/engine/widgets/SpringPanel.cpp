/*
 * Eases an object's local position toward a target by exponential decay, one step per late frame
 * while the component is enabled. Begin stores the goal and switches it on; Advance moves the
 * object and, on arrival, switches it off.
 */
#include "engine/widgets/SpringPanel.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/widgets/ScrollView.h"

namespace engine::widgets {

namespace {
constexpr float kArrival = 0.01f;
}

void SpringPanel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("target", target)("strength", strength);
}

SpringPanel& SpringPanel::Begin(Object& object, const glm::vec3& target, float strength) {
    SpringPanel* spring = object.GetComponent<SpringPanel>();
    // A new spring starts disabled and is enabled below, once its target and strength are set.
    if (!spring)
        spring = &object.AddComponent<SpringPanel>([](SpringPanel& s) { s.setEnabled(false); });
    spring->target = target;
    spring->strength = strength;
    spring->setEnabled(true);
    return *spring;
}

void SpringPanel::LateFrame() {
    Advance(Time::unscaledDeltaTime());
}

void SpringPanel::Advance(float deltaTime) {
    if (!enabled())
        return;
    Object& o = object();
    const glm::vec3 before = o.localPosition();
    glm::vec3 next = target;
    bool arrived = true;
    if (strength > 0 && std::isfinite(strength)) {
        // The result does not depend on the frame rate: at strength 10, 0.1 seconds turn a
        // distance of 100 into about 36.8, in one step or in ten.
        next = target + (before - target) * std::exp(-strength * std::max(deltaTime, 0.0f));
        arrived = glm::distance(next, target) <= kArrival;
        if (arrived)
            next = target;
    }
    if (ScrollView* scroll = o.GetComponent<ScrollView>())
        scroll->MoveRelative(next - before);
    else
        o.setLocalPosition(next);
    if (!arrived)
        return;
    // Disabling comes before the callback, so a handler that calls Begin again leaves the spring
    // running.
    setEnabled(false);
    const Callback<> finished = onFinished;  // a handler may set another
    finished();
}

}  // namespace engine::widgets
