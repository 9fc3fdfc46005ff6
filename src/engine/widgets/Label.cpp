/*
 * Turns a string into textured quads and keeps the laid-out text between uses. `Relayout` is the
 * one gate to the text layout: it resolves the face through `CurrentFace`, compares the inputs
 * with `key` and lays out again on a mismatch. The result is in pixels, so the measuring methods
 * and `AddGlyphs` divide by the scale stored in `key`, which is usable only once `Relayout` has
 * run. `OnFill` adds the effect's copies first and the text last, so that the text lies on top.
 */
#include "engine/widgets/Label.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Image.h"
#include "engine/widgets/Root.h"

namespace engine::widgets {

void Label::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("text", text)("font", font)("fontSize", fontSize)("minFontSize", minFontSize)("alignment", alignment);
    fields("verticalAlignment", verticalAlignment)("overflow", overflow)("lineSpacing", lineSpacing);
    fields("characterSpacing", characterSpacing)("effect", effect)("effectColor", effectColor);
    fields("effectDistance", effectDistance);
}

void Label::setFont(WidgetFont* f) {
    chosen = f;
    chosenSet = f != nullptr;
    fontDirty = true;
}

WidgetFont* Label::fontAsset() const {
    // Once a font is chosen, `font` is not consulted, even when `TryGet` gives null; `face` then
    // takes the default.
    if (chosenSet)
        return chosen.TryGet();
    if (font.empty())
        return nullptr;
    return font.get().GetComponent<WidgetFont>();
}

std::shared_ptr<gfx::Font> Label::face() const {
    if (const WidgetFont* asset = fontAsset())
        return asset->face();
    return gfx::FontLibrary::Shared().Default();
}

const gfx::Font* Label::CurrentFace() {
    // The face is looked up again only on a sign of change. While a chosen font is gone the last
    // test stays true, so the lookup then repeats on each call.
    if (fontDirty || fontGeneration != WidgetFont::generation() || resolvedTemplate != font.path() ||
        (chosenSet && !chosen)) {
        // The markers are stored before the attempt, so a lookup that throws does not by itself
        // cause another on the next call.
        fontDirty = false;
        fontGeneration = WidgetFont::generation();
        resolvedTemplate = font.path();
        try {
            currentFace = face();
            faceFailed = false;
        } catch (const std::exception& e) {
            // Warns once per run of failures; a success arms the warning again.
            if (!faceFailed)
                Log::Warning("label '{}': {}", object().name(), e.what());
            faceFailed = true;
            currentFace.reset();
        }
    }
    return currentFace.get();
}

float Label::PixelScale() const {
    const Root* r = root();
    float scale = r ? r->pixelScale() : 1.0f;
    // The result must be positive: other methods divide by it, and a fresh `key` holds 0, so the
    // first `Relayout` cannot match by chance.
    return scale > 0 ? scale : 1.0f;
}

bool Label::KeyMatches(const gfx::Font* f, float pixelScale, bool placed) const {
    return key.face == f && key.pixelScale == pixelScale && key.placed == placed && key.fontSize == fontSize &&
           key.minFontSize == minFontSize && key.alignment == alignment && key.verticalAlignment == verticalAlignment &&
           key.overflow == overflow && key.lineSpacing == lineSpacing && key.characterSpacing == characterSpacing &&
           key.size == size && key.text == text;
}

bool Label::Relayout() {
    const gfx::Font* f = CurrentFace();
    const float ps = PixelScale();
    // Part of the key, so that text laid out before the graphics exist is laid out again once they
    // do.
    const bool placed = gfx::Graphics::exists();
    if (KeyMatches(f, ps, placed))
        return false;
    key.face = f;
    key.pixelScale = ps;
    key.placed = placed;
    key.fontSize = fontSize;
    key.minFontSize = minFontSize;
    key.alignment = alignment;
    key.verticalAlignment = verticalAlignment;
    key.overflow = overflow;
    key.lineSpacing = lineSpacing;
    key.characterSpacing = characterSpacing;
    key.size = size;
    key.text = text;
    if (f == nullptr) {
        laidOut.glyphs.clear();
        laidOut.size = {0, 0};
        laidOut.lines = 0;
        laidOut.fontSize = 0;
        laidOut.fits = true;
        return true;
    }
    style.font = currentFace;
    // Whole pixels, at least 1: a size of 25 at scale 1.5 is 37.5 and becomes 38, which
    // `usedFontSize` gives back as about 25.3 if nothing shrinks.
    style.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * ps)));
    style.minSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(minFontSize) * ps)));
    style.lineSpacing = lineSpacing * ps;
    style.characterSpacing = characterSpacing * ps;
    style.align = alignment;
    style.verticalAlign = verticalAlignment;
    style.overflow = overflow;
    style.box = overflow == gfx::TextOverflow::Overflow ? glm::vec2(0, 0) : size * ps;
    gfx::LayoutText(text, style, gfx::GlyphCache::Shared(), laidOut);
    return true;
}

const gfx::TextLayout& Label::layout() {
    Relayout();
    return laidOut;
}

glm::vec2 Label::printedSize() {
    const gfx::TextLayout& l = layout();
    return l.size / key.pixelScale;
}

float Label::usedFontSize() {
    const gfx::TextLayout& l = layout();
    return static_cast<float>(l.fontSize) / key.pixelScale;
}

bool Label::fits() {
    return layout().fits;
}

void Label::MakePixelPerfect() {
    glm::vec2 printed = printedSize();
    // Rounded up, so that the rectangle is not smaller than the text just measured. Boxed text was
    // measured inside the old `size`, which the result therefore depends on.
    size = {std::ceil(printed.x), std::ceil(printed.y)};
}

bool Label::NeedsFill() {
    bool relaid = Relayout();
    // The effect's settings are compared apart from `key`, since they change the quads but not the
    // layout.
    return relaid || !(drawn == Look{effect, effectColor, effectDistance});
}

void Label::AddGlyphs(WidgetGeometry& geometry, glm::vec2 offset, Color color) {
    const float ps = key.pixelScale;
    const glm::vec4 r = drawingRect();
    // The layout's box has its top-left corner at the rectangle's; y runs up from there.
    glm::vec2 origin{r.x + offset.x, r.w + offset.y};
    if (overflow == gfx::TextOverflow::Overflow) {
        // Unboxed text is aligned within the rectangle by hand.
        glm::vec2 extent = laidOut.size / ps;
        // The shift is rounded to whole units: a width of 101 around a text of 60 gives
        // round(20.5) = 21. A text wider than the rectangle gets a negative shift and spills over
        // both sides.
        if (alignment == gfx::TextAlign::Center)
            origin.x += std::round((r.z - r.x - extent.x) * 0.5f);
        else if (alignment == gfx::TextAlign::Right)
            origin.x += r.z - r.x - extent.x;
        if (verticalAlignment == gfx::TextVerticalAlign::Middle)
            origin.y -= std::round((r.w - r.y - extent.y) * 0.5f);
        else if (verticalAlignment == gfx::TextVerticalAlign::Bottom)
            origin.y -= r.w - r.y - extent.y;
    }
    const std::uint32_t packed = gfx::PackPremultiplied(color);
    std::size_t i = 0;
    const auto& glyphs = laidOut.glyphs;
    while (i < glyphs.size()) {
        const gfx::Texture* page = glyphs[i].page;
        std::size_t j = i + 1;
        // Neighbouring glyphs on one page share an `Add`, so pages A, A, B, A make three runs. The
        // returned pointer is filled with four vertices per glyph before the next `Add`.
        while (j < glyphs.size() && glyphs[j].page == page)
            ++j;
        gfx::Vertex* v = geometry.Add(page, static_cast<int>(j - i));
        for (std::size_t k = i; k < j; ++k, v += 4) {
            const glm::vec4 g = glyphs[k].rect / ps;
            const glm::vec4 uv = glyphs[k].uv;
            const float x0 = origin.x + g.x, y0 = origin.y + g.y, x1 = origin.x + g.z, y1 = origin.y + g.w;
            v[0] = {{x0, y0, 0}, {uv.x, uv.y}, packed};
            v[1] = {{x0, y1, 0}, {uv.x, uv.w}, packed};
            v[2] = {{x1, y1, 0}, {uv.z, uv.w}, packed};
            v[3] = {{x1, y0, 0}, {uv.z, uv.y}, packed};
        }
        i = j;
    }
}

void Label::OnFill(WidgetGeometry& geometry) {
    Relayout();
    drawn = {effect, effectColor, effectDistance};
    if (laidOut.glyphs.empty())
        return;
    Color effectTint = effectColor;
    // Scaled by the text's own alpha, so that the effect fades along with it.
    effectTint.a *= drawingColor().a;
    const glm::vec2 d = effectDistance;
    if (effect == LabelEffect::Shadow) {
        AddGlyphs(geometry, {d.x, -d.y}, effectTint);
    } else if (effect == LabelEffect::Outline) {
        static const glm::vec2 around[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        // Eight copies besides the text make nine quads per glyph. The distance scales each axis
        // by itself: (2, 1) turns (-1, 1) into (-2, 1).
        for (const glm::vec2& o : around)
            AddGlyphs(geometry, o * d, effectTint);
    }
    AddGlyphs(geometry, {0, 0}, drawingColor());
}

}  // namespace engine::widgets
