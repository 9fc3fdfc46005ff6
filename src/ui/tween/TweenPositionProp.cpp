/*
 * Interpolates one number and writes it through the virtual setValue, which the axis tweens route
 * to WriteAxis and so to the object's position.
 */
#include "ui/tween/TweenPositionProp.h"

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/widgets/Element.h"

namespace Tavik {

void TweenPositionProp::Describe(engine::Fields& fields) {
    WidgetTween::Describe(fields);
    fields("from", from)("to", to)("worldSpace", worldSpace);
}

void TweenPositionProp::Apply(float f, bool isFinished) {
    (void)isFinished;
    setValue(from * (1 - f) + to * f);
}

float TweenPositionProp::ReadAxis(int axis) const {
    const glm::vec3 p = worldSpace ? object().position() : object().localPosition();
    return p[axis];
}

void TweenPositionProp::WriteAxis(int axis, float v) {
    engine::Object& o = object();
    engine::widgets::Element* rect = engine::widgets::FindElement(o);
    if (rect && rect->isAnchored() && !worldSpace) {
        glm::vec2 delta{0, 0};
        // Move takes an offset, so the target becomes a difference: for v = 30 and a local x of 12
        // the delta is (18, 0), leaving the other axis alone.
        delta[axis] = v - o.localPosition()[axis];
        rect->Move(delta);
        return;
    }
    glm::vec3 p = worldSpace ? o.position() : o.localPosition();
    p[axis] = v;
    if (worldSpace)
        o.setPosition(p);
    else
        o.setLocalPosition(p);
}

}  // namespace Tavik
