/*
 * Follows a font's replacements to the one that is really used, then loads that font's face on
 * first request, links its fallback faces into a chain and keeps the result for later calls.
 */
#include "engine/widgets/WidgetFont.h"

#include "engine/core/Object.h"
#include "engine/graphics/Font.h"

namespace engine::widgets {

void WidgetFont::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Field("file",
                 AssetSlot{"font", &file, [this] { return file.empty() || Resources::AssetExists("font", file); }});
    fields("fallbacks", fallbacks)("replacement", replacement);
}

void WidgetFont::setReplacement(WidgetFont* font) {
    swapped = font;
    swappedSet = font != nullptr;
    ++changes;
}

WidgetFont* WidgetFont::replacementFont() const {
    // The flag tells a replacement set at run time from none: if that font is gone, the answer is
    // null rather than the template in `replacement`.
    if (swappedSet)
        return swapped.TryGet();
    if (replacement.empty())
        return nullptr;
    return replacement.get().GetComponent<WidgetFont>();
}

const WidgetFont& WidgetFont::Resolve() const {
    const WidgetFont* at = this;
    // The check against `this` only catches cycles through the starting font; the step limit ends
    // one such as A to B to C to B.
    for (int step = 0; step < 16; ++step) {
        const WidgetFont* next = at->replacementFont();
        if (next == nullptr || next == this)
            break;
        at = next;
    }
    return *at;
}

std::shared_ptr<gfx::Font> WidgetFont::face() const {
    return Resolve().OwnFace();
}

std::shared_ptr<gfx::Font> WidgetFont::OwnFace() const {
    if (loaded)
        return loaded;
    gfx::FontLibrary& library = gfx::FontLibrary::Shared();
    loaded = file.empty() ? library.Default() : library.Find(file);
    gfx::Font* tail = loaded.get();
    for (const std::string& name : fallbacks) {
        // A face that already has a fallback keeps it, and the remaining names are not linked.
        if (tail->fallback())
            break;
        std::shared_ptr<gfx::Font> next = library.Find(name);
        if (next.get() == tail)
            continue;
        tail->setFallback(next);
        tail = next.get();
    }
    return loaded;
}

}  // namespace engine::widgets
