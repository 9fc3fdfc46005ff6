#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/content/Resources.h"
#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/graphics/Text.h"
#include "engine/widgets/Label.h"

namespace Tavik {

/// How a style asks for the font's face to be drawn.
enum class LabelFontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

/// How a style changes the letters of a text before it is shown.
enum class LabelModifier { None = 0, ToUppercase = 1, ToLowercase = 2 };

/// A named set of label settings that content can keep in one place. It is a record only:
/// nothing applies it to a label by itself.
struct UILabelStyle {
    std::string name;
    engine::Template font;
    std::string fontObject;
    int fontSize = 16;
    LabelFontStyle fontStyle = LabelFontStyle::Normal;
    engine::Color fontColor = engine::Color::Black();
    engine::gfx::TextAlign alignment = engine::gfx::TextAlign::Left;
    bool useFloatSpacing = false;
    int spacingX = 0;
    int spacingY = 0;
    float floatSpacingX = 0;
    float floatSpacingY = 0;
    bool useGradient = false;
    engine::Color gradientTop = engine::Color::White();
    engine::Color gradientBottom{0.7f, 0.7f, 0.7f, 1};
    engine::widgets::LabelEffect effectStyle = engine::widgets::LabelEffect::None;
    engine::Color effectColor = engine::Color::Black();
    glm::vec2 effectDistance{1, 1};
    LabelModifier modifier = LabelModifier::None;
    engine::gfx::TextOverflow overflow = engine::gfx::TextOverflow::Wrap;
    bool overflowEllipsis = false;
    int overflowWidth = 0;
    int overflowHeight = 0;

    void Describe(engine::Fields& fields) {
        fields("name", name)("font", font)("fontObject", fontObject)("fontSize", fontSize);
        fields("fontStyle", fontStyle)("fontColor", fontColor)("alignment", alignment);
        fields("useFloatSpacing", useFloatSpacing)("spacingX", spacingX)("spacingY", spacingY);
        fields("floatSpacingX", floatSpacingX)("floatSpacingY", floatSpacingY)("useGradient", useGradient);
        fields("gradientTop", gradientTop)("gradientBottom", gradientBottom)("effectStyle", effectStyle);
        fields("effectColor", effectColor)("effectDistance", effectDistance)("modifier", modifier);
        fields("overflow", overflow)("overflowEllipsis", overflowEllipsis)("overflowWidth", overflowWidth);
        fields("overflowHeight", overflowHeight);
    }
};

}  // namespace Tavik
