/*
 * Shows at most one of three aim guides and keeps it turned toward the world origin. `ToggleGuide`
 * switches the widgets and records the choice in `shown`; `Frame` then redraws through
 * `DrawGuide`, which picks the parts of the current guide and passes them to the overload that
 * turns, measures and places them. The unit and bomb lines share `size` and `dist`, which carry
 * over from one draw to the next.
 */
#include "game/field/WidgetShootGuide.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "game/data/Constants.h"

void WidgetShootGuide::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("widUnit", widUnit)("sprUnitLine", sprUnitLine)("widBomb", widBomb)("sprBombLine", sprBombLine)(
        "sprBombArea", sprBombArea)("bombAreaRadius", bombAreaRadius)("widMissile", widMissile)("sprMissileLine",
                                                                                                sprMissileLine);
}

void WidgetShootGuide::SetColor(const engine::Color& color) {
    if (sprUnitLine)
        sprUnitLine->color = color;
}

void WidgetShootGuide::ToggleGuide(ShootGuideType type) {
    if (type == shown)
        return;
    // Must be set before the `DrawGuide` call below, which chooses its widget by this value.
    shown = type;
    for (engine::Object* guide : {widUnit.TryGet(), widBomb.TryGet(), widMissile.TryGet()})
        if (guide)
            guide->setActive(false);
    engine::Object* show = type == ShootGuideType::Unit      ? widUnit.TryGet()
                           : type == ShootGuideType::Bomb    ? widBomb.TryGet()
                           : type == ShootGuideType::Missile ? widMissile.TryGet()
                                                             : nullptr;
    if (!show)
        return;
    show->setActive(true);
    DrawGuide();
}

void WidgetShootGuide::DrawGuide() {
    switch (shown) {
        case ShootGuideType::Unit:
            if (widUnit)
                DrawGuide(*widUnit, sprUnitLine.TryGet(), nullptr);
            break;
        case ShootGuideType::Bomb:
            if (widBomb)
                DrawGuide(*widBomb, sprBombLine.TryGet(), sprBombArea.TryGet());
            break;
        case ShootGuideType::Missile:
            // The missile guide has neither line nor area, so it is only turned and no ray is
            // cast.
            if (widMissile)
                DrawGuide(*widMissile, nullptr, nullptr);
            break;
        case ShootGuideType::None: break;
    }
}

void WidgetShootGuide::DrawGuide(engine::Object& widget, engine::SpriteRenderer* line, engine::SpriteRenderer* area) {
    lookDir = widget.position();
    // The added 90 points the widget's up axis at the origin: at (0, -5) the angle is -90 + 90 =
    // 0, at (5, 0) it is 90.
    lookAngle = std::atan2(lookDir.y, lookDir.x) * 57.29578f + 90;
    widget.setRotation(glm::angleAxis(glm::radians(lookAngle), glm::vec3(0, 0, 1)));
    cp = object().position();
    if (line) {
        dist = glm::length(cp);
        // Only the height is measured; the width is taken from the sprite so that writing `size`
        // back doesn't change it.
        size.x = line->size.x;
        // The ray runs from this object toward the origin and no further, since its length is the
        // distance between them.
        hitGuide = engine::Physics::Raycast(cp, -cp, dist, Constants::LAYER_MASK_ALL());
        if (hitGuide)
            size.y = hitGuide->distance;
        line->size = size;
    }
    if (area && dist > 0) {
        // `t` runs from 0 at the origin to 1 at this object. With `dist` 5, a line of 3 and a
        // radius of 0.5, it is 1 - 2.5 / 5 = 0.5, which puts the marker 0.5 short of the line's
        // end. The clamp holds it at this object when the line is shorter than the radius.
        const float t = std::clamp(1 - (size.y - bombAreaRadius) / dist, 0.0f, 1.0f);
        area->object().setPosition(glm::mix(glm::vec3(0), cp, t));
    }
}

void WidgetShootGuide::Frame() {
    if (shown != ShootGuideType::None)
        DrawGuide();
}
