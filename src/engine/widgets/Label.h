#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/content/Resources.h"
#include "engine/graphics/Text.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetFont.h"

namespace engine::gfx {
class Font;
}

namespace engine::widgets {

enum class LabelEffect {
    None = 0,
    Shadow = 1,   ///< one copy in `effectColor`, `effectDistance` to the right and below
    Outline = 2,  ///< copies in `effectColor` all around, `effectDistance` out
};

/// A text in the widget's rectangle: UTF-8, laid out by the drawing layer's text layout at the
/// screen's own pixel size so that it stays sharp, wrapped within the width, shrunk to fit or
/// cut as `overflow` says. Sizes and distances are in units, like the rest of the widget.
///
/// The font is a font template (see `WidgetFont`), so a label that names a reference font
/// follows every swap of its replacement; without one it uses the drawing layer's default font.
class Label : public Widget {
public:
    std::string text;
    /// The font template, as content names it.
    Template font;
    int fontSize = 24;
    /// Shrinking stops at this size.
    int minFontSize = 8;
    gfx::TextAlign alignment = gfx::TextAlign::Left;
    gfx::TextVerticalAlign verticalAlignment = gfx::TextVerticalAlign::Top;
    gfx::TextOverflow overflow = gfx::TextOverflow::Wrap;
    float lineSpacing = 0;
    float characterSpacing = 0;
    LabelEffect effect = LabelEffect::None;
    Color effectColor = Color::Black();
    glm::vec2 effectDistance{1, 1};

    void Describe(Fields& fields) override;

    /// Uses this font instead of the template named by `font` (null: back to `font`).
    void setFont(WidgetFont* font);
    /// The font template in use, or null for the default font.
    WidgetFont* fontAsset() const;
    /// The face the text is laid out with, or null when the font cannot be found.
    std::shared_ptr<gfx::Font> face() const;

    /// The text as laid out, brought up to date first. Sizes in the layout are in pixels.
    const gfx::TextLayout& layout();
    /// The extent of the text in units.
    glm::vec2 printedSize();
    /// The font size used, in units, smaller than `fontSize` after shrinking.
    float usedFontSize();
    /// False when the text does not fit its rectangle even so.
    bool fits();

    /// Takes the size of the text.
    void MakePixelPerfect() override;

protected:
    void OnFill(WidgetGeometry& geometry) override;
    bool NeedsFill() override;

private:
    struct Key {
        std::string text;
        const gfx::Font* face = nullptr;
        int fontSize = 0, minFontSize = 0;
        gfx::TextAlign alignment{};
        gfx::TextVerticalAlign verticalAlignment{};
        gfx::TextOverflow overflow{};
        float lineSpacing = 0, characterSpacing = 0;
        glm::vec2 size{0};
        float pixelScale = 0;
        bool placed = false;
        bool operator==(const Key&) const = default;
    };
    struct Look {
        LabelEffect effect = LabelEffect::None;
        Color effectColor;
        glm::vec2 effectDistance{0};
        bool operator==(const Look&) const = default;
    };
    bool Relayout();
    bool KeyMatches(const gfx::Font* face, float pixelScale, bool placed) const;
    const gfx::Font* CurrentFace();
    float PixelScale() const;
    void AddGlyphs(WidgetGeometry& geometry, glm::vec2 offset, Color color);

    Ref<WidgetFont> chosen;
    bool chosenSet = false;
    bool fontDirty = true;
    std::string resolvedTemplate;
    gfx::TextLayout laidOut;
    gfx::TextStyle style;
    Key key;
    std::uint64_t fontGeneration = ~0ull;
    std::shared_ptr<gfx::Font> currentFace;
    Look drawn;
    bool faceFailed = false;
};

}  // namespace engine::widgets
