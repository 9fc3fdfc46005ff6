/*
 * Small helpers over toolkit widgets: most look something up, leave early when it is absent, and
 * pass the change on to the widget or its object. Copying a sprite to a texture is the longest
 * path: it finds the source texture, reads its pixels back, cuts out the sprite's rectangle and
 * builds a new texture from the cut.
 */
#include "ui/widgets/WTKExtension.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"

namespace Tavik::WTKExtension {

void ChangeSprite(engine::widgets::SpriteWidget& sprite, std::string_view spriteName, bool pixelPerfect) {
    if (!sprite.HasSprite(spriteName))
        return;
    sprite.setSpriteName(spriteName);
    if (pixelPerfect)
        sprite.MakePixelPerfect();
}

void ToggleActive(engine::Component& widget) {
    engine::Object& object = widget.object();
    object.setActive(!object.activeInHierarchy());
}

void ToggleActive(engine::Component& widget, bool active) {
    SceneObjectExtension::ToggleActive(widget.object(), active);
}

void SetText(std::span<engine::widgets::Label* const> labels, std::string_view text) {
    for (engine::widgets::Label* label : labels)
        if (label)
            label->text = std::string(text);
}

std::shared_ptr<engine::gfx::Texture> ToTexture2D(const engine::widgets::SpriteWidget& sprite, bool useAlpha) {
    const engine::gfx::Sprite* picture = sprite.sprite();
    if (!picture)
        return nullptr;
    std::shared_ptr<engine::gfx::Texture> source = picture->texture;
    // The atlas is the fallback for a sprite that carries no texture of its own, and its texture
    // is used only once EnsureTexture has succeeded.
    if (!source && sprite.atlas() && sprite.atlas()->EnsureTexture())
        source = sprite.atlas()->texture();
    if (!source)
        return nullptr;

    // Both the atlas rectangle and the image count rows from the top, so the rows copy straight.
    const engine::gfx::Image atlas = source->ReadPixels();
    // Position and size are rounded separately: x 10.4 with width 20.6 gives x0 10 and w 21, so
    // columns 10 to 30 are read.
    const int x0 = static_cast<int>(std::lround(picture->rect.x));
    const int y0 = static_cast<int>(std::lround(picture->rect.y));
    const int w = static_cast<int>(std::lround(picture->rect.width));
    const int h = static_cast<int>(std::lround(picture->rect.height));
    engine::gfx::Image cut(std::max(w, 0), std::max(h, 0));
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            const int ax = x0 + column, ay = y0 + row;
            // A rectangle may reach past the texture; those pixels are skipped and stay as the new
            // image had them.
            if (ax < 0 || ay < 0 || ax >= atlas.width() || ay >= atlas.height())
                continue;
            const std::uint8_t* from = atlas.at(ax, ay);
            std::uint8_t* to = cut.at(column, row);
            // Only an alpha of exactly 0 turns white; an alpha of 1 is still copied unchanged.
            if (!useAlpha && from[3] == 0)
                std::fill(to, to + 4, std::uint8_t{255});
            else
                std::copy(from, from + 4, to);
        }
    }
    return engine::gfx::Texture::FromImage(cut, source->filter(), source->wrap());
}

}  // namespace Tavik::WTKExtension
