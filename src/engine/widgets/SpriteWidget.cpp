/*
 * Turns an "atlas/sprite" path into a sprite pointer and draws that sprite as quads in the
 * widget's rectangle. Resolve does the lookup for setSprite, setSpriteName and the described
 * field, and NeedsFill calls it when the path differs from the one last resolved. NeedsFill then
 * compares a snapshot of the current look with the one OnFill stored, so geometry is rebuilt only
 * after a difference. Filled sprites are cut by FillCut; the other types go through the sprite
 * quad writer.
 */
#include "engine/widgets/SpriteWidget.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Sprite.h"

namespace engine::widgets {

void SpriteWidget::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Field("sprite", AssetSlot{"sprite", &path, [this] { return path.empty() || Resolve(path); }});
    fields("spriteType", spriteType)("fillDirection", fillDirection)("fillAmount", fillAmount)("invert", invert);
    fields("flipX", flipX)("flipY", flipY)("fillCenter", fillCenter);
}

// Splits at the first slash, so "ui/icons/ok" means sprite "icons/ok" of atlas "ui". The members
// are assigned only after both lookups succeed; on failure the widget keeps the sprite it had.
bool SpriteWidget::Resolve(const std::string& candidate) {
    std::size_t slash = candidate.find('/');
    if (slash == std::string::npos)
        return false;
    std::shared_ptr<gfx::Atlas> found;
    try {
        found = gfx::AtlasLibrary::Shared().Find(std::string_view(candidate).substr(0, slash));
    } catch (const gfx::GraphicsError&) {
        return false;
    }
    const gfx::Sprite* s = found->Find(std::string_view(candidate).substr(slash + 1));
    if (s == nullptr)
        return false;
    // The raw sprite pointer was found in this atlas, so the two must be replaced together, with
    // the widget's shared pointer holding the atlas.
    spriteAtlas = std::move(found);
    picture = s;
    path = candidate;
    resolvedPath = candidate;
    MarkChanged();
    return true;
}

bool SpriteWidget::setSprite(std::string_view atlasAndSprite) {
    if (atlasAndSprite.empty()) {
        path.clear();
        resolvedPath.clear();
        spriteAtlas.reset();
        heldTexture.reset();
        picture = nullptr;
        MarkChanged();
        return true;
    }
    return Resolve(std::string(atlasAndSprite));
}

std::string_view SpriteWidget::atlasName() const {
    std::string_view p = path;
    std::size_t slash = p.find('/');
    return slash == std::string_view::npos ? std::string_view() : p.substr(0, slash);
}

std::string_view SpriteWidget::spriteName() const {
    std::string_view p = path;
    std::size_t slash = p.find('/');
    return slash == std::string_view::npos ? p : p.substr(slash + 1);
}

bool SpriteWidget::HasSprite(std::string_view name) const {
    return spriteAtlas && spriteAtlas->HasSprite(name);
}

bool SpriteWidget::setSpriteName(std::string_view name) {
    // This test also covers a widget without an atlas, for which HasSprite returns false.
    if (!HasSprite(name))
        return false;
    std::string candidate(atlasName());
    candidate += '/';
    candidate += name;
    return Resolve(candidate);
}

glm::vec4 SpriteWidget::drawingUVs() const {
    // Without a sprite the whole texture range is returned. A flip swaps the two ends of an axis,
    // so u from 0.2 to 0.6 becomes 0.6 to 0.2 and the rectangle itself stays the same.
    glm::vec4 uv = picture ? picture->uv() : glm::vec4(0, 0, 1, 1);
    if (flipX)
        std::swap(uv.x, uv.z);
    if (flipY)
        std::swap(uv.y, uv.w);
    return uv;
}

void SpriteWidget::MakePixelPerfect() {
    if (picture && (spriteType == SpriteType::Simple || spriteType == SpriteType::Filled))
        size = {picture->rect.width, picture->rect.height};
    else
        size = {std::round(size.x), std::round(size.y)};
}

const gfx::Texture* SpriteWidget::drawingTexture() const {
    // Called for each look comparison, so the held texture follows the atlas: it is dropped when
    // there is no atlas and replaced when the atlas has another texture.
    if (!spriteAtlas) {
        heldTexture.reset();
        return nullptr;
    }
    spriteAtlas->EnsureTexture();
    heldTexture = spriteAtlas->texture();
    return heldTexture.get();
}

void SpriteWidget::Destroyed() {
    Widget::Destroyed();
    heldTexture.reset();
}

// Everything besides rectangle, colour and sprite that affects the quads belongs in this snapshot;
// a setting left out would change without a refill. The sprite itself is covered by MarkChanged in
// Resolve and setSprite.
SpriteWidget::Look SpriteWidget::CurrentLook() const {
    return {spriteType,      fillDirection, fillAmount, invert, flipX, flipY, fillCenter, gfx::CanTrim(material.get()),
            drawingTexture()};
}

bool SpriteWidget::NeedsFill() {
    // The described field writes the path directly, without passing through setSprite, so a
    // difference from the resolved path is picked up here before drawing.
    if (path != resolvedPath && !path.empty())
        Resolve(path);
    return !(CurrentLook() == drawn);
}

void SpriteWidget::OnFill(WidgetGeometry& geometry) {
    // Stored even when there is no sprite; otherwise NeedsFill would keep reporting a difference.
    // The code below and FillCut take the texture from this snapshot.
    drawn = CurrentLook();
    if (picture == nullptr)
        return;
    if (spriteType == SpriteType::Filled) {
        FillCut(geometry);
        return;
    }
    gfx::SpriteShape shape;
    shape.mode = spriteType == SpriteType::Sliced  ? gfx::SpriteDrawMode::Sliced
                 : spriteType == SpriteType::Tiled ? gfx::SpriteDrawMode::Tiled
                                                   : gfx::SpriteDrawMode::Simple;
    shape.size = size;
    shape.pivot = pivot;
    shape.pixelsPerUnit = 1;
    shape.flipX = flipX;
    shape.flipY = flipY;
    shape.fillCenter = fillCenter;
    shape.trim = drawn.trim;
    int quads = gfx::SpriteQuadCount(*picture, shape);
    gfx::Vertex* v = geometry.Add(drawn.texture, quads);
    if (v != nullptr)
        gfx::WriteSpriteQuads(*picture, shape, glm::mat4(1.0f), drawingColor(), v);
}

// Shortens the rectangle and the texture range by the same share, so the picture is cut and not
// squeezed. For x from 0 to 100 and an amount of 0.25, the quad spans 0 to 25, or 75 to 100 when
// inverted. The texture coordinates are already flipped, so the cut keeps to the same side of the
// widget either way.
void SpriteWidget::FillCut(WidgetGeometry& geometry) {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0)
        return;
    glm::vec4 r = drawingRect();
    glm::vec4 uv = drawingUVs();
    if (fillDirection == FillDirection::Horizontal) {
        if (!invert) {
            r.z = r.x + (r.z - r.x) * amount;
            uv.z = uv.x + (uv.z - uv.x) * amount;
        } else {
            r.x = r.z - (r.z - r.x) * amount;
            uv.x = uv.z - (uv.z - uv.x) * amount;
        }
    } else {
        if (!invert) {
            r.w = r.y + (r.w - r.y) * amount;
            uv.w = uv.y + (uv.w - uv.y) * amount;
        } else {
            r.y = r.w - (r.w - r.y) * amount;
            uv.y = uv.w - (uv.w - uv.y) * amount;
        }
    }
    // Corners run bottom-left, top-left, top-right, bottom-right, and the texture coordinates must
    // keep the same order.
    const glm::vec2 corners[4] = {{r.x, r.y}, {r.x, r.w}, {r.z, r.w}, {r.z, r.y}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    geometry.AddQuad(drawn.texture, corners, uvs, drawingColor());
}

}  // namespace engine::widgets
