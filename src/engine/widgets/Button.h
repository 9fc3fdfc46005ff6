#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/EventHandler.h"

namespace engine::widgets {

class SpriteWidget;
class Widget;

/// A clickable control on the object of a raycast widget. Its look follows its state: the
/// widget on `targetObject` (its own object unless set) fades to the colour of the state and,
/// where a sprite name is given for the state, shows that sprite; while pressed the target is
/// scaled by `pressScale`. A click of an enabled button runs `onClick` in order, with
/// `current()` naming the button.
class Button : public Component, public EventHandler {
public:
    enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    /// The object whose widget shows the state; empty for the button's own object.
    Ref<Object> targetObject;
    Color hoverColor{0.88f, 0.88f, 0.88f, 1};
    Color pressedColor{0.72f, 0.72f, 0.72f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    /// Seconds of the colour fade between states.
    float fadeDuration = 0.2f;
    /// Sprites shown in each state, by name within the target sprite's atlas; empty keeps the
    /// normal one.
    std::string normalSprite;
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    /// The target's scale while pressed, relative to its scale at rest; 1 for none.
    float pressScale = 1;
    CallbackList<> onClick;

    void Describe(Fields& fields) override;

    State state() const { return currentState; }
    /// Enabled and not disabled by `setIsEnabled`: it takes clicks.
    bool isEnabled() const;
    /// A disabled button keeps blocking touches but ignores them, and shows its disabled look.
    void setIsEnabled(bool enabled);

    /// The target's colour at rest, taken when the button starts.
    Color defaultColor();
    /// The object whose widget shows the state.
    Object* target() const;
    /// Set once the button has taken its target's colour and scale.
    bool isInitialized() const { return initialized; }

    /// Changes the state and its look; immediately, or with the fade of `fadeDuration`.
    virtual void SetState(State state, bool immediate);
    /// The button whose click callbacks run, or null.
    static Button* current() { return running; }

    void OnHover(bool over) override;
    void OnPress(bool down) override;
    void OnClick() override;
    void OnDragOver(Object& dragged) override;
    void OnDragOut(Object& dragged) override;

protected:
    void Started() override;
    void Enabled() override;
    void Disabled() override;

    void Initialize();
    Color ColorOf(State state) const;
    const std::string& SpriteOf(State state) const;

private:
    State currentState = State::Normal;
    bool interactable = true;
    bool initialized = false;
    Color restColor = Color::White();
    glm::vec3 restScale{1, 1, 1};
    static inline Button* running = nullptr;
};

}  // namespace engine::widgets
