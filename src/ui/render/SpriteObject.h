#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Tavik {

/// Gives a 2D sprite a size and a position in its sprite's pixels: `size` (or `radius`, half of
/// it) scales the object so that the sprite is that many pixels wide at its own pixels per unit.
/// The sprite's measures are taken when the component is created.
class SpriteObject : public engine::Component {
public:
    /// The renderer measured; the one on this object when left empty.
    engine::Ref<engine::SpriteRenderer> sprite;
    glm::vec2 pixelSize{0, 0};
    glm::vec2 unitSize{0, 0};

    void Describe(engine::Fields& fields) override;

    glm::vec3 position() const;
    void setPosition(const glm::vec3& position);
    /// The local position in pixels.
    float x() const;
    float y() const;

    float radius() const { return radiusPixels; }
    void setRadius(float radius);
    float size() const { return sizePixels; }
    void setSize(float size);
    /// Scales the object so that the sprite is `size` pixels wide; nothing for a sprite without
    /// width.
    void SetSize(float size);
    void SetColor(engine::Color color);
    /// Destroys this object at once.
    void Dispose();

    float PPU() const { return pixelsPerUnit; }
    void setPPU(float value) { pixelsPerUnit = value; }
    float UPP() const { return unitsPerPixel; }
    void setUPP(float value) { unitsPerPixel = value; }

protected:
    void Created() override;

private:
    float pixelsPerUnit = 100;
    float unitsPerPixel = 0.01f;
    float radiusPixels = 0;
    float sizePixels = 0;
};

}  // namespace Tavik
