#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::gfx {

class Texture;

/// A font face read from a file (TrueType, OpenType). Sizes are in pixels. A face that lacks a
/// character asks its fallback, so a label can mix scripts that no one face covers.
class Font {
public:
    /// Throws `GraphicsError` naming the file.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& family() const { return familyName; }
    const std::filesystem::path& path() const { return file; }

    /// Whether this face itself has the character (its fallbacks not asked).
    bool HasGlyph(char32_t c) const;
    const std::shared_ptr<Font>& fallback() const { return next; }
    void setFallback(std::shared_ptr<Font> font) { next = std::move(font); }

    struct Metrics {
        float ascender = 0;   ///< above the baseline, positive
        float descender = 0;  ///< below the baseline, negative
        float lineHeight = 0;
    };
    Metrics MetricsAt(int pixelSize) const;
    /// The advance adjustment between two characters, in pixels (usually 0 or negative).
    float Kerning(char32_t left, char32_t right, int pixelSize) const;

    void* face() const { return handle; }
    std::uint32_t id() const { return serial; }

private:
    Font() = default;
    void* handle = nullptr;
    std::uint32_t serial = 0;
    std::string familyName;
    std::filesystem::path file;
    std::shared_ptr<Font> next;
};

/// Finds font files by name in the fonts/ folders of the content roots, then in the fonts folders
/// of the data directories (XDG_DATA_HOME, XDG_DATA_DIRS) and /usr/share/fonts, searching each
/// tree. Each file is loaded once.
class FontLibrary {
public:
    explicit FontLibrary(std::vector<std::filesystem::path> contentRoots);
    /// The process's library, over `Graphics::DefaultContentRoots()`.
    static FontLibrary& Shared();

    /// A font by file name ("DejaVuSans.ttf"); throws `GraphicsError` listing where it looked.
    std::shared_ptr<Font> Find(std::string_view fileName);
    /// The font labels use when they name none: DejaVu Sans.
    std::shared_ptr<Font> Default();

private:
    std::vector<std::filesystem::path> folders;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
};

/// A character as drawn: its place in a glyph page and its measures, in pixels.
struct Glyph {
    const Texture* page = nullptr;  ///< null for characters without ink (space)
    glm::vec4 uv{0, 0, 0, 0};       ///< u0, v0 (bottom), u1, v1 (top)
    glm::vec2 bearing{0, 0};        ///< from the pen on the baseline to the bitmap's top-left
    glm::vec2 size{0, 0};
    float advance = 0;
};

/// The rasterised characters of every font and size, packed into shared glyph pages (textures)
/// so that text draws in few calls. Measuring does not rasterise: only characters that are placed
/// for drawing take room in a page.
class GlyphCache {
public:
    GlyphCache();
    ~GlyphCache();
    /// The process's cache. Without a `Graphics` it measures only: `Get` places nothing.
    static GlyphCache& Shared();
    /// Drops the glyph pages (the `Graphics` is going); measures stay.
    void ForgetPages();

    /// Measures without drawing: bearing, size and advance, no page.
    const Glyph& Measure(const Font& font, int pixelSize, char32_t c);
    /// As `Measure`, plus its place in a page, rasterising it the first time.
    const Glyph& Get(const Font& font, int pixelSize, char32_t c);

    static constexpr int kPageSize = 1024;

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
    };
    struct Entry {
        Glyph glyph;
        bool rasterised = false;
    };
    static std::uint64_t Key(const Font& font, int pixelSize, char32_t c);
    Entry& Load(const Font& font, int pixelSize, char32_t c);
    void Place(Entry& entry, const Font& font, int pixelSize, char32_t c);

    std::unordered_map<std::uint64_t, Entry> entries;
    std::vector<Page> pages;
    std::vector<std::uint8_t> scratch;
};

}  // namespace engine::gfx
