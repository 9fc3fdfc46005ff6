#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/widgets/Widget.h"

namespace engine::gfx {
class Atlas;
struct Sprite;
}  // namespace engine::gfx

namespace engine::widgets {

enum class SpriteType {
    Simple = 0,  ///< the picture stretched over the rectangle
    Sliced = 1,  ///< corners kept, edges and centre stretched
    Tiled = 2,   ///< corners kept, edges and centre repeated
    Filled = 3,  ///< the picture cut at `fillAmount`, for progress
};

enum class FillDirection {
    Horizontal = 0,  ///< from the left edge (the right one when inverted)
    Vertical = 1,    ///< from the bottom edge (the top one when inverted)
};

/// A widget that shows a sprite of an atlas, named "atlas/sprite" in content. One unit of the
/// widget is one pixel of the sprite, so borders of sliced and tiled sprites keep their size in
/// units whatever the widget's size.
class SpriteWidget : public Widget {
public:
    SpriteType spriteType = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;
    bool invert = false;
    bool flipX = false;
    bool flipY = false;
    /// Sliced and tiled: false leaves the centre empty (a frame).
    bool fillCenter = true;

    void Describe(Fields& fields) override;

    /// The "atlas/sprite" it shows; empty for none.
    const std::string& spritePath() const { return path; }
    /// Sets the sprite by "atlas/sprite"; returns false, and keeps the old one, when there is none.
    bool setSprite(std::string_view atlasAndSprite);
    /// The atlas's name and the sprite's name within it.
    std::string_view atlasName() const;
    std::string_view spriteName() const;
    /// Shows another sprite of the same atlas; returns false, changing nothing, when the atlas has
    /// no sprite of that name.
    bool setSpriteName(std::string_view name);
    /// Whether the widget's atlas has a sprite of that name.
    bool HasSprite(std::string_view name) const;

    /// The atlas, once a sprite was set.
    const std::shared_ptr<gfx::Atlas>& atlas() const { return spriteAtlas; }
    /// The sprite shown, or null.
    const gfx::Sprite* sprite() const { return picture; }
    /// The sprite's texture coordinates as drawn (flips applied): u0, v0, u1, v1.
    glm::vec4 drawingUVs() const;

    /// Takes the size of the sprite's pixels (sliced and tiled sprites just round their size).
    void MakePixelPerfect() override;

protected:
    void OnFill(WidgetGeometry& geometry) override;
    bool NeedsFill() override;
    /// The texture to draw with, loading the atlas's texture when it can; null without one. The
    /// widget holds it from then on, so that a release of unused textures leaves it alone.
    const gfx::Texture* drawingTexture() const;
    void Destroyed() override;

private:
    bool Resolve(const std::string& candidate);
    void FillCut(WidgetGeometry& geometry);

    struct Look {
        SpriteType spriteType;
        FillDirection fillDirection;
        float fillAmount;
        bool invert, flipX, flipY, fillCenter, trim;
        const gfx::Texture* texture;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;

    std::string path;
    std::shared_ptr<gfx::Atlas> spriteAtlas;
    mutable std::shared_ptr<gfx::Texture> heldTexture;
    const gfx::Sprite* picture = nullptr;
    std::string resolvedPath;
    Look drawn{};
};

}  // namespace engine::widgets
