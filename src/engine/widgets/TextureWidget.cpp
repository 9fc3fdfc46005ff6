/*
 * Draws one quad with a texture that was either handed over by code or loaded from a content path.
 * Load runs lazily from NeedsFill and MakePixelPerfect, and does nothing until a Graphics exists
 * or while the path is unchanged.
 */
#include "engine/widgets/TextureWidget.h"

#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"

namespace engine::widgets {

void TextureWidget::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("texture", path)("uvRect", uvRect);
}

void TextureWidget::setTexture(std::shared_ptr<gfx::Texture> texture) {
    picture = std::move(texture);
    // Clearing both paths makes them equal, so Load does not replace the texture just set.
    path.clear();
    loadedPath.clear();
    MarkChanged();
}

void TextureWidget::setTexturePath(std::string p) {
    path = std::move(p);
    MarkChanged();
}

void TextureWidget::Load() {
    if (path == loadedPath || !gfx::Graphics::exists())
        return;
    // Recorded before the attempt, so a path that fails is tried and logged once, not at each
    // draw.
    loadedPath = path;
    picture.reset();
    if (path.empty())
        return;
    if (auto file = gfx::Graphics::current().FindContent(path)) {
        try {
            picture = gfx::Texture::Load(*file);
        } catch (const gfx::GraphicsError& e) {
            Log::Warning("{}", e.what());
        }
    } else {
        Log::Warning("no picture '{}' among the content", path);
    }
}

void TextureWidget::MakePixelPerfect() {
    Load();
    // A texture 256 pixels wide with a uvRect width of 0.5 gives a width of 128.
    if (picture)
        size = {static_cast<float>(picture->width()) * uvRect.z, static_cast<float>(picture->height()) * uvRect.w};
}

bool TextureWidget::NeedsFill() {
    Load();
    return picture.get() != drawnTexture || uvRect != drawnUv;
}

void TextureWidget::OnFill(WidgetGeometry& geometry) {
    drawnTexture = picture.get();
    drawnUv = uvRect;
    if (!picture)
        return;
    const glm::vec4 r = drawingRect();
    // Turns position and extent into two corners: (0.25, 0, 0.5, 1) becomes (0.25, 0, 0.75, 1).
    const glm::vec4 uv{uvRect.x, uvRect.y, uvRect.x + uvRect.z, uvRect.y + uvRect.w};
    const glm::vec2 corners[4] = {{r.x, r.y}, {r.x, r.w}, {r.z, r.w}, {r.z, r.y}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    geometry.AddQuad(picture.get(), corners, uvs, drawingColor());
}

}  // namespace engine::widgets
