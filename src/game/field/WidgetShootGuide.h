#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "game/field/FieldTypes.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

/// The aim guide on the shooting point: a line from the wheel toward the field's centre that ends
/// at the first piece in the way, in the ball's colour; for the bomb item a line with a marker of
/// the blast area; for the missile item its own mark. It redraws itself every frame while a guide
/// is shown; the play field also redraws it after each drag of the wheel.
class WidgetShootGuide : public engine::Component {
public:
    engine::Ref<engine::Object> widUnit;
    /// A tiled sprite whose height is the line's length.
    engine::Ref<engine::SpriteRenderer> sprUnitLine;
    engine::Ref<engine::Object> widBomb;
    engine::Ref<engine::SpriteRenderer> sprBombLine;
    engine::Ref<engine::SpriteRenderer> sprBombArea;
    /// Distance kept between the blast marker and the line's end.
    float bombAreaRadius = 0.5f;
    engine::Ref<engine::Object> widMissile;
    engine::Ref<engine::SpriteRenderer> sprMissileLine;

    void Describe(engine::Fields& fields) override;

    ShootGuideType type() const { return shown; }
    /// The unit line's colour.
    void SetColor(const engine::Color& color);
    /// Shows the guide of `type` alone (`None` hides them all) and draws it at once; nothing when
    /// it is already shown.
    void ToggleGuide(ShootGuideType type);
    /// Draws the guide shown now.
    void DrawGuide();
    /// Turns `widget` toward the field's centre, stretches `line` (when given) to the first piece
    /// on the way there and places `area` (when given) on the line, short of its end.
    void DrawGuide(engine::Object& widget, engine::SpriteRenderer* line, engine::SpriteRenderer* area);

    const glm::vec2& lineSize() const { return size; }

protected:
    void Frame() override;

private:
    ShootGuideType shown = ShootGuideType::None;
    glm::vec3 lookPos{0};
    glm::vec3 lookDir{0};
    float lookAngle = 0;
    glm::vec2 size{0};
    float dist = 0;
    std::optional<engine::RaycastHit> hitGuide;
    glm::vec3 cp{0};
};
