#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/widgets/WidgetTween.h"

namespace engine::widgets {

class Element;
class Widget;

/// The alpha of the widget or panel on its object.
class AlphaTween : public WidgetTween {
public:
    float from = 1;
    float to = 1;

    void Describe(Fields& fields) override;
    float value() const;
    void setValue(float alpha);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    /// Fades the object's widget or panel from its alpha now to `alpha`.
    static AlphaTween& Begin(Object& object, float duration, float alpha);

protected:
    void Apply(float factor, bool isFinished) override;
};

/// The colour of the widget on its object.
class ColorTween : public WidgetTween {
public:
    Color from = Color::White();
    Color to = Color::White();

    void Describe(Fields& fields) override;
    Color value() const;
    void setValue(Color color);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static ColorTween& Begin(Object& object, float duration, Color color);

protected:
    void Apply(float factor, bool isFinished) override;
};

/// The local scale of its object.
class ScaleTween : public WidgetTween {
public:
    glm::vec3 from{1, 1, 1};
    glm::vec3 to{1, 1, 1};

    void Describe(Fields& fields) override;
    glm::vec3 value() const;
    void setValue(glm::vec3 scale);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static ScaleTween& Begin(Object& object, float duration, glm::vec3 scale);

protected:
    void Apply(float factor, bool isFinished) override;
};

/// The position of its object, local unless `worldSpace`.
class PositionTween : public WidgetTween {
public:
    glm::vec3 from{0, 0, 0};
    glm::vec3 to{0, 0, 0};
    bool worldSpace = false;

    void Describe(Fields& fields) override;
    glm::vec3 value() const;
    void setValue(glm::vec3 position);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static PositionTween& Begin(Object& object, float duration, glm::vec3 position, bool worldSpace = false);

protected:
    void Apply(float factor, bool isFinished) override;
};

}  // namespace engine::widgets
