#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::gfx {
class Font;
}

namespace engine::widgets {

/// A font as labels name it: a template holding this component. It names a font file, or it is a
/// reference font that forwards to a replacement, so that swapping the replacement at run time
/// (a change of language, say) changes every label that uses the reference at once.
///
/// Fonts live on templates, whose components never run; they are data that labels read.
class WidgetFont : public Component {
public:
    /// A font file ("DejaVuSans.ttf") found by the drawing layer's font library; empty for its
    /// default font.
    std::string file;
    /// Files asked, in order, for characters the font lacks.
    std::vector<std::string> fallbacks;
    /// The font template this one forwards to, as content names it; empty for none.
    Template replacement;

    void Describe(Fields& fields) override;

    /// Forwards this font to another (null: back to `replacement`). Every label using this font,
    /// directly or through other references, lays out again before it next draws.
    void setReplacement(WidgetFont* font);
    /// The font this one forwards to, or null.
    WidgetFont* replacementFont() const;
    bool isReference() const { return replacementFont() != nullptr; }

    /// The font at the end of the replacements: itself when it forwards nowhere. A cycle of
    /// references ends at the font where it closes.
    const WidgetFont& Resolve() const;
    /// The face of the resolved font; throws `gfx::GraphicsError` when its file cannot be found.
    std::shared_ptr<gfx::Font> face() const;

    /// Counts every change of a replacement anywhere, so that labels notice it cheaply.
    static std::uint64_t generation() { return changes; }

private:
    std::shared_ptr<gfx::Font> OwnFace() const;

    Ref<WidgetFont> swapped;
    bool swappedSet = false;
    mutable std::shared_ptr<gfx::Font> loaded;
    static inline std::uint64_t changes = 0;
};

}  // namespace engine::widgets
