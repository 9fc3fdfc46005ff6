/*
 * Four tweens that each carry one property of an object, its alpha, colour, scale or position,
 * from a start value to an end value. Begin gets the tween from WidgetTween, reads the property's
 * present value into from, stores the target in to and then calls FinishAtOnce. Apply blends the
 * two ends by the factor it is given and writes the result through setValue, so value and setValue
 * must read and write the same thing.
 */
#include "engine/widgets/WidgetTweens.h"

#include "engine/core/Object.h"
#include "engine/widgets/Element.h"
#include "engine/widgets/Widget.h"

namespace engine::widgets {

namespace {

// The factor is not clamped here, so one beyond 0 to 1 overshoots: from 0 to 10 at 1.2 gives 12.
template <class T>
T Mix(const T& a, const T& b, float f) {
    return a * (1 - f) + b * f;
}

// Color arguments pick this overload, since a plain function wins over a template that matches
// equally well. Each channel, alpha too, is blended on its own.
Color Mix(const Color& a, const Color& b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

}  // namespace

void AlphaTween::Describe(Fields& fields) {
    WidgetTween::Describe(fields);
    fields("from", from)("to", to);
}

float AlphaTween::value() const {
    const Element* e = FindElement(object());
    // With no element the alpha counts as 1, so Begin then starts from 1.
    return e ? e->alpha() : 1.0f;
}

void AlphaTween::setValue(float alpha) {
    if (Element* e = FindElement(object()))
        e->setAlpha(alpha);
}

void AlphaTween::Apply(float factor, bool) {
    setValue(Mix(from, to, factor));
}

AlphaTween& AlphaTween::Begin(Object& object, float duration, float alpha) {
    AlphaTween& t = WidgetTween::Begin<AlphaTween>(object, duration);
    t.from = t.value();
    t.to = alpha;
    t.FinishAtOnce();
    return t;
}

void ColorTween::Describe(Fields& fields) {
    WidgetTween::Describe(fields);
    fields("from", from)("to", to);
}

Color ColorTween::value() const {
    const Widget* w = object().GetComponent<Widget>();
    return w ? w->color : Color::White();
}

void ColorTween::setValue(Color color) {
    if (Widget* w = object().GetComponent<Widget>())
        w->color = color;
}

void ColorTween::Apply(float factor, bool) {
    setValue(Mix(from, to, factor));
}

ColorTween& ColorTween::Begin(Object& object, float duration, Color color) {
    ColorTween& t = WidgetTween::Begin<ColorTween>(object, duration);
    t.from = t.value();
    t.to = color;
    t.FinishAtOnce();
    return t;
}

void ScaleTween::Describe(Fields& fields) {
    WidgetTween::Describe(fields);
    fields("from", from)("to", to);
}

glm::vec3 ScaleTween::value() const {
    return object().localScale();
}

void ScaleTween::setValue(glm::vec3 scale) {
    object().setLocalScale(scale);
}

void ScaleTween::Apply(float factor, bool) {
    setValue(Mix(from, to, factor));
}

ScaleTween& ScaleTween::Begin(Object& object, float duration, glm::vec3 scale) {
    ScaleTween& t = WidgetTween::Begin<ScaleTween>(object, duration);
    t.from = t.value();
    t.to = scale;
    t.FinishAtOnce();
    return t;
}

void PositionTween::Describe(Fields& fields) {
    WidgetTween::Describe(fields);
    fields("from", from)("to", to)("worldSpace", worldSpace);
}

glm::vec3 PositionTween::value() const {
    return worldSpace ? object().position() : object().localPosition();
}

void PositionTween::setValue(glm::vec3 position) {
    if (worldSpace)
        object().setPosition(position);
    else
        object().setLocalPosition(position);
}

void PositionTween::Apply(float factor, bool) {
    setValue(Mix(from, to, factor));
}

PositionTween& PositionTween::Begin(Object& object, float duration, glm::vec3 position, bool worldSpace) {
    PositionTween& t = WidgetTween::Begin<PositionTween>(object, duration);
    // The space must be set before value() is called, as it decides which position is read into
    // from.
    t.worldSpace = worldSpace;
    t.from = t.value();
    t.to = position;
    t.FinishAtOnce();
    return t;
}

}  // namespace engine::widgets
