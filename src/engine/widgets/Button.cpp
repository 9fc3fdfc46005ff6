/*
 * Turns pointer hooks into one of four states, with each change going through SetState, which
 * starts the colour and scale tweens on the target and swaps its sprite. Initialize captures the
 * resting colour, scale and sprite once before the first change, since a later read could pick up
 * a tinted or shrunken target. The pointer hooks change nothing while the button is not enabled.
 */
#include "engine/widgets/Button.h"

#include "engine/core/Object.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetEvents.h"
#include "engine/widgets/WidgetTweens.h"

namespace engine::widgets {

void Button::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("targetObject", targetObject)("hoverColor", hoverColor)("pressedColor", pressedColor);
    fields("disabledColor", disabledColor);
    fields("fadeDuration", fadeDuration)("normalSprite", normalSprite)("hoverSprite", hoverSprite);
    fields("pressedSprite", pressedSprite)("disabledSprite", disabledSprite)("pressScale", pressScale);
}

Object* Button::target() const {
    // A reference that has been set is not replaced by the button's own object even when TryGet
    // gives null, so callers check the result.
    if (targetObject.identity() != nullptr)
        return targetObject.TryGet();
    return &object();
}

bool Button::isEnabled() const {
    return interactable && isActiveAndEnabled();
}

void Button::setIsEnabled(bool enabled) {
    if (interactable == enabled)
        return;
    interactable = enabled;
    Initialize();
    SetState(enabled ? State::Normal : State::Disabled, false);
}

void Button::Initialize() {
    if (initialized)
        return;
    // Set before the target is read, so with a null target the capture is not retried and white
    // and scale 1 stay as the resting look.
    initialized = true;
    if (Object* t = target()) {
        if (auto* w = t->GetComponent<Widget>())
            restColor = w->color;
        restScale = t->localScale();
        if (auto* s = t->GetComponent<SpriteWidget>(); s && normalSprite.empty())
            normalSprite = std::string(s->spriteName());
    }
}

Color Button::defaultColor() {
    Initialize();
    return restColor;
}

Color Button::ColorOf(State s) const {
    switch (s) {
        case State::Hover: return hoverColor;
        case State::Pressed: return pressedColor;
        case State::Disabled: return disabledColor;
        case State::Normal: break;
    }
    return restColor;
}

const std::string& Button::SpriteOf(State s) const {
    const std::string* name = &normalSprite;
    if (s == State::Hover)
        name = &hoverSprite;
    else if (s == State::Pressed)
        name = &pressedSprite;
    else if (s == State::Disabled)
        name = &disabledSprite;
    // May still be empty when no normal sprite is known; SetState then leaves the sprite as it is.
    return name->empty() ? normalSprite : *name;
}

void Button::SetState(State s, bool immediate) {
    Initialize();
    currentState = s;
    Object* t = target();
    if (t == nullptr)
        return;
    if (t->GetComponent<Widget>())
        ColorTween::Begin(*t, immediate ? 0 : fadeDuration, ColorOf(s));
    if (auto* sprite = t->GetComponent<SpriteWidget>(); sprite && !SpriteOf(s).empty())
        sprite->setSpriteName(SpriteOf(s));
    if (pressScale != 1) {
        // Scales from the captured rest scale, so repeated presses do not compound: a rest scale
        // of 2 with a pressScale of 0.9 gives 1.8 each time.
        glm::vec3 scale = s == State::Pressed ? restScale * pressScale : restScale;
        ScaleTween::Begin(*t, immediate ? 0 : fadeDuration, scale);
    }
}

void Button::Started() {
    Initialize();
    if (!isEnabled())
        SetState(State::Disabled, true);
}

void Button::Enabled() {
    if (initialized)
        SetState(interactable ? State::Normal : State::Disabled, true);
}

void Button::Disabled() {
    // Hover and pressed are dropped at once, while a disabled look is kept.
    if (initialized && currentState != State::Normal && currentState != State::Disabled)
        SetState(State::Normal, true);
}

void Button::OnHover(bool over) {
    if (!isEnabled())
        return;
    // A held press outranks hover; OnPress(false) later chooses between hover and normal.
    if (currentState == State::Pressed)
        return;
    SetState(over ? State::Hover : State::Normal, false);
}

void Button::OnPress(bool down) {
    if (!isEnabled())
        return;
    if (down) {
        SetState(State::Pressed, false);
        return;
    }
    // The release arrives even when the pointer has left, so the hovered object decides the next
    // state.
    const bool over = WidgetEvents::Shared().hovered() == &object();
    SetState(over ? State::Hover : State::Normal, false);
}

void Button::OnDragOver(Object& dragged) {
    if (isEnabled() && &dragged == &object() && currentState != State::Pressed)
        SetState(State::Pressed, false);
}

void Button::OnDragOut(Object& dragged) {
    if (isEnabled() && &dragged == &object())
        SetState(State::Normal, false);
}

void Button::OnClick() {
    if (!isEnabled())
        return;
    // Saved and restored so that, when a callback clicks another button, current() names this one
    // again afterwards.
    Button* before = running;
    running = this;
    onClick.Invoke();
    running = before;
}

}  // namespace engine::widgets
