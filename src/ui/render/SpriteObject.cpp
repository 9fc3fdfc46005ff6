/*
 * Converts between a sprite's pixels and its object's local transform, using the measures that
 * Created reads from the sprite. While `pixelSize.x` is still 0, SetSize leaves the scale alone.
 */
#include "ui/render/SpriteObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace Tavik {

void SpriteObject::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("sprite", sprite);
}

void SpriteObject::Created() {
    if (!sprite)
        sprite = object().GetComponent<engine::SpriteRenderer>();
    const engine::SpriteRenderer* renderer = sprite.TryGet();
    const engine::gfx::Sprite* picture = renderer ? renderer->sprite() : nullptr;
    // Without a picture the default 100 pixels per unit and the zero sizes stay.
    if (picture == nullptr)
        return;
    pixelsPerUnit = picture->pixelsPerUnit;
    unitsPerPixel = pixelsPerUnit != 0 ? 1 / pixelsPerUnit : 0;
    pixelSize = {picture->rect.width, picture->rect.height};
    // A picture 200 pixels wide at 100 pixels per unit is 2 units wide.
    unitSize = pixelsPerUnit != 0 ? pixelSize / pixelsPerUnit : glm::vec2(0);
}

glm::vec3 SpriteObject::position() const {
    return object().localPosition();
}

void SpriteObject::setPosition(const glm::vec3& position) {
    object().setLocalPosition(position);
}

float SpriteObject::x() const {
    // A local x of 1.5 at 100 pixels per unit reads as 150.
    return object().localPosition().x * pixelsPerUnit;
}

float SpriteObject::y() const {
    return object().localPosition().y * pixelsPerUnit;
}

void SpriteObject::setRadius(float radius) {
    radiusPixels = radius;
    sizePixels = 2 * radius;
    SetSize(2 * radius);
}

void SpriteObject::setSize(float size) {
    sizePixels = size;
    radiusPixels = size * 0.5f;
    SetSize(size);
}

void SpriteObject::SetSize(float size) {
    if (pixelSize.x == 0)
        return;
    // Only the width counts, and the height keeps its proportion: size 64 for a picture 128 pixels
    // wide scales by 0.5.
    object().setLocalScale(glm::vec3(1, 1, 1) * (size / pixelSize.x));
}

void SpriteObject::SetColor(engine::Color color) {
    if (engine::SpriteRenderer* renderer = sprite.TryGet())
        renderer->color = color;
}

void SpriteObject::Dispose() {
    engine::DestroyImmediate(object());
}

}  // namespace Tavik
