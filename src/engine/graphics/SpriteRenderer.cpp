/*
 * Holds a copy of one sprite, found by its "atlas/sprite" path or given directly, and submits it
 * to the batcher. The path, atlas, picture and `hasSprite` describe one choice and are changed
 * together by the setters and `Resolve`. `drawnSize` supplies the rectangle both to the shape that
 * is drawn and to the bounds, so the two agree.
 */
#include "engine/graphics/SpriteRenderer.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Graphics.h"

namespace engine {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Field("sprite", AssetSlot{"sprite", &path, [this] { return Resolve(); }});
    fields("color", color)("flipX", flipX)("flipY", flipY)("drawMode", drawMode)("size", size);
}

// Assigns the atlas and picture only after every lookup has succeeded, so a false result leaves
// the earlier sprite in place. An empty path counts as success and clears the sprite.
bool SpriteRenderer::Resolve() {
    if (path.empty()) {
        clearSprite();
        return true;
    }
    // Splits at the first slash: "ui/icons/ok" means sprite "icons/ok" of atlas "ui".
    std::size_t slash = path.find('/');
    if (slash == std::string::npos)
        return false;
    std::shared_ptr<gfx::Atlas> found;
    try {
        found = gfx::AtlasLibrary::Shared().Find(std::string_view(path).substr(0, slash));
    } catch (const gfx::GraphicsError&) {
        return false;
    }
    const gfx::Sprite* s = found->Find(std::string_view(path).substr(slash + 1));
    if (s == nullptr)
        return false;
    atlas = std::move(found);
    picture = *s;
    hasSprite = true;
    return true;
}

void SpriteRenderer::setSprite(std::string_view atlasAndSprite) {
    // Kept so that a failed call restores the path to match the picture, which `Resolve` left
    // alone.
    std::string previous = path;
    path = std::string(atlasAndSprite);
    if (!Resolve()) {
        path = previous;
        throw gfx::GraphicsError("no sprite named '" + std::string(atlasAndSprite) + "'");
    }
}

void SpriteRenderer::setSprite(const gfx::Sprite& sprite) {
    path.clear();
    atlas.reset();
    picture = sprite;
    hasSprite = true;
}

void SpriteRenderer::clearSprite() {
    path.clear();
    atlas.reset();
    picture = {};
    hasSprite = false;
}

gfx::SpriteShape SpriteRenderer::Shape() const {
    gfx::SpriteShape shape;
    shape.mode = drawMode;
    shape.size = drawnSize();
    shape.pivot = picture.pivot;
    shape.pixelsPerUnit = picture.pixelsPerUnit;
    shape.flipX = flipX;
    shape.flipY = flipY;
    shape.trim = gfx::CanTrim(drawState().material);
    return shape;
}

glm::vec2 SpriteRenderer::drawnSize() const {
    if (!hasSprite)
        return {0, 0};
    return drawMode == gfx::SpriteDrawMode::Simple ? picture.unitSize() : size;
}

// Transforms all four corners, since a turned object can have any of them outermost; bit 0 of `i`
// picks the right side and bit 1 the top. Without a sprite the size is zero and the box shrinks to
// the object's position.
void SpriteRenderer::GetBounds(glm::vec3& min, glm::vec3& max) const {
    glm::vec2 s = drawnSize();
    glm::vec2 lo = -picture.pivot * s;
    const glm::mat4& m = object().localToWorld();
    min = glm::vec3(std::numeric_limits<float>::max());
    max = glm::vec3(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 4; ++i) {
        glm::vec2 corner = lo + glm::vec2((i & 1) ? s.x : 0.0f, (i & 2) ? s.y : 0.0f);
        glm::vec3 p = glm::vec3(m * glm::vec4(corner, 0.0f, 1.0f));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
}

glm::vec3 SpriteRenderer::boundsSize() const {
    glm::vec3 lo, hi;
    GetBounds(lo, hi);
    return hi - lo;
}

void SpriteRenderer::Destroyed() {
    Renderer::Destroyed();
    picture.texture.reset();
    atlas.reset();
}

void SpriteRenderer::Submit(gfx::Batcher& batcher, const gfx::View& view) {
    if (!hasSprite || color.a <= 0)
        return;
    // A sprite from an atlas may have been copied before its texture was there. Once obtained, the
    // texture is kept in `picture`, so later calls skip this step.
    if (!picture.texture && atlas && atlas->EnsureTexture())
        picture.texture = atlas->texture();
    if (!picture.texture)
        return;
    gfx::DrawSprite(batcher, drawState(), drawOrder(view), picture, Shape(), object().localToWorld(), color);
}

}  // namespace engine
