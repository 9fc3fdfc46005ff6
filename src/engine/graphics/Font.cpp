/*
 * Loads faces through FreeType, finds them by file name and packs rendered characters into shared
 * texture pages. GlyphCache works in two steps: Load measures a character and stores it, and Place
 * renders it into a page when Get first needs it for drawing. A FreeType face has one current size
 * and one glyph slot, so the size is set before each use and results are copied out before the
 * next load.
 */
#include "engine/graphics/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"

namespace engine::gfx {

namespace {

FT_Library Library() {
    // If the start throws, the static stays uninitialised and the next call tries again.
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            throw GraphicsError("the glyph rasteriser cannot start");
        return l;
    }();
    return library;
}

FT_Face Face(const Font& font) {
    return static_cast<FT_Face>(font.face());
}

void UseSize(FT_Face face, int pixelSize) {
    // The face remembers its size, so text in one size sets it once. A width of 0 means the same
    // as the height.
    if (face->size == nullptr || face->size->metrics.y_ppem != pixelSize)
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
}

// The first face in the chain that has the character, set to the size; the first face (and its
// missing-glyph box) when none has it.
FT_Face SizedFace(const Font& font, int pixelSize, char32_t c) {
    const Font* source = &font;
    // The walk ends at a face without a fallback, so a chain must not lead back to itself.
    for (const Font* f = &font; f != nullptr; f = f->fallback().get()) {
        if (f->HasGlyph(c)) {
            source = f;
            break;
        }
    }
    FT_Face face = Face(*source);
    UseSize(face, pixelSize);
    return face;
}

// Serials are not reused when a font goes, so a new font does not pick up the cached glyphs of an
// old one.
std::uint32_t nextSerial = 1;

}  // namespace

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
    // Opened only to tell a file that cannot be read from one that is not a font.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw GraphicsError("cannot read font " + path.string());
    in.close();
    std::shared_ptr<Font> font(new Font());
    // Read from the file as glyphs are needed, rather than held whole: a face uses little of its file.
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), path.c_str(), 0, &face) != 0)
        throw GraphicsError("cannot read font " + path.string() + ": not a font file");
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    font->handle = face;
    font->file = path;
    font->familyName = face->family_name != nullptr ? face->family_name : path.stem().string();
    font->serial = nextSerial++;
    return font;
}

Font::~Font() {
    // The handle is still null when Load threw before FreeType opened the face.
    if (handle != nullptr)
        FT_Done_Face(static_cast<FT_Face>(handle));
}

bool Font::HasGlyph(char32_t c) const {
    // Index 0 is the missing-glyph box.
    return FT_Get_Char_Index(Face(*this), c) != 0;
}

Font::Metrics Font::MetricsAt(int pixelSize) const {
    FT_Face face = Face(*this);
    UseSize(face, pixelSize);
    // FreeType gives these in 64ths of a pixel: an ascender of 832 is 13 pixels.
    const FT_Size_Metrics& m = face->size->metrics;
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
    FT_Face face = Face(*this);
    if (!FT_HAS_KERNING(face))
        return 0;
    UseSize(face, pixelSize);
    FT_Vector delta{0, 0};
    FT_UInt a = FT_Get_Char_Index(face, left);
    FT_UInt b = FT_Get_Char_Index(face, right);
    // Only this face is asked, so a pair with a character from a fallback gets no kerning.
    if (a == 0 || b == 0 || FT_Get_Kerning(face, a, b, FT_KERNING_DEFAULT, &delta) != 0)
        return 0;
    return static_cast<float>(delta.x) / 64.0f;
}

// The order in which folders are added is the order in which Find searches them, so a font in a
// content root wins over a system font of the same name.
FontLibrary::FontLibrary(std::vector<std::filesystem::path> contentRoots) {
    for (const auto& root : contentRoots)
        folders.push_back(root / "fonts");
    const char* home = std::getenv("HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset.
    if (dataHome != nullptr && *dataHome != '\0')
        folders.push_back(std::filesystem::path(dataHome) / "fonts");
    else if (home != nullptr && *home != '\0')
        folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    if (dataDirs != nullptr && *dataDirs != '\0') {
        std::istringstream list(dataDirs);
        std::string dir;
        while (std::getline(list, dir, ':'))
            if (!dir.empty())
                folders.push_back(std::filesystem::path(dir) / "fonts");
    }
    folders.emplace_back("/usr/share/fonts");
}

std::shared_ptr<Font> FontLibrary::Find(std::string_view fileName) {
    // Only successes are stored, so a name that was not found is searched for again on the next
    // call.
    auto it = fonts.find(fileName);
    if (it != fonts.end())
        return it->second;
    for (const auto& folder : folders) {
        // The error code keeps a missing or unreadable folder from throwing; the search goes on
        // with the next one.
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            continue;
        std::filesystem::path direct = folder / fileName;
        if (std::filesystem::exists(direct, error)) {
            auto font = Font::Load(direct);
            fonts.emplace(std::string(fileName), font);
            return font;
        }
        for (auto entry = std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::skip_permission_denied, error);
             entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
            if (error)
                break;
            // Compares the last path part alone, so a name with a subfolder in it can match only
            // as the direct path above.
            if (entry->path().filename() == fileName) {
                auto font = Font::Load(entry->path());
                fonts.emplace(std::string(fileName), font);
                return font;
            }
        }
    }
    std::string where;
    for (const auto& folder : folders)
        where += (where.empty() ? "" : ", ") + folder.string();
    throw GraphicsError("no font file " + std::string(fileName) + " in " + where);
}

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library(Graphics::DefaultContentRoots());
    return library;
}

std::shared_ptr<Font> FontLibrary::Default() {
    return Find("DejaVuSans.ttf");
}

GlyphCache::GlyphCache() = default;
GlyphCache::~GlyphCache() = default;

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

void GlyphCache::ForgetPages() {
    pages.clear();
    for (auto& [key, entry] : entries) {
        // These entries may point into the pages just destroyed. With the flag cleared, the next
        // Get places the character again.
        if (entry.rasterised) {
            entry.rasterised = false;
            entry.glyph.page = nullptr;
            entry.glyph.uv = {0, 0, 0, 0};
        }
    }
}

std::uint64_t GlyphCache::Key(const Font& font, int pixelSize, char32_t c) {
    // The low 24 bits hold the character, the next 16 the size and the top 24 the font: font 1,
    // size 16 and 'A' give 0x10010000041.
    return (static_cast<std::uint64_t>(font.id()) << 40) | (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 24) |
           static_cast<std::uint64_t>(c & 0xFFFFFF);
}

GlyphCache::Entry& GlyphCache::Load(const Font& font, int pixelSize, char32_t c) {
    // The key names the font asked for, even when a fallback supplies the glyph.
    std::uint64_t key = Key(font, pixelSize, c);
    auto it = entries.find(key);
    if (it != entries.end())
        return it->second;
    FT_Face face = SizedFace(font, pixelSize, c);
    Entry entry;
    // A failed load leaves zero measures, which are stored like any others and not tried again.
    if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) {
        const FT_Glyph_Metrics& m = face->glyph->metrics;
        entry.glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
        entry.glyph.bearing = {static_cast<float>(m.horiBearingX) / 64.0f, static_cast<float>(m.horiBearingY) / 64.0f};
        entry.glyph.size = {static_cast<float>(m.width) / 64.0f, static_cast<float>(m.height) / 64.0f};
    }
    // References into an unordered_map survive later insertions, so callers may keep the glyph
    // while others are loaded.
    return entries.emplace(key, entry).first->second;
}

const Glyph& GlyphCache::Measure(const Font& font, int pixelSize, char32_t c) {
    return Load(font, pixelSize, c).glyph;
}

const Glyph& GlyphCache::Get(const Font& font, int pixelSize, char32_t c) {
    Entry& entry = Load(font, pixelSize, c);
    // Without a Graphics the entry stays unmarked, so it can still be placed once there is one.
    if (!entry.rasterised && Graphics::exists())
        Place(entry, font, pixelSize, c);
    return entry.glyph;
}

void GlyphCache::Place(Entry& entry, const Font& font, int pixelSize, char32_t c) {
    // Marked before the work, so that a character without ink, or one that fails, is not rendered
    // again at every Get.
    entry.rasterised = true;
    FT_Face face = SizedFace(font, pixelSize, c);
    if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0)
        return;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    int w = static_cast<int>(bitmap.width);
    int h = static_cast<int>(bitmap.rows);
    if (w == 0 || h == 0)
        return;
    // The rendered bitmap is what is drawn; its own offsets are exact where the outline's are not.
    entry.glyph.bearing = {static_cast<float>(face->glyph->bitmap_left), static_cast<float>(face->glyph->bitmap_top)};
    entry.glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    // An empty pixel on each side keeps linear filtering from blending in a neighbour.
    constexpr int pad = 1;
    if (w + 2 * pad > kPageSize || h + 2 * pad > kPageSize)
        return;
    Page* page = pages.empty() ? nullptr : &pages.back();
    // Glyphs fill shelves from left to right: at cursor 1000 a glyph 30 wide needs 1032 of 1024,
    // so a new shelf opens below the tallest glyph of this one.
    if (page != nullptr && page->cursorX + w + 2 * pad > kPageSize) {
        page->shelfY += page->shelfHeight;
        page->shelfHeight = 0;
        page->cursorX = 0;
    }
    // Tested for each glyph, not only on a new shelf, since a taller one can overrun the page.
    // Earlier pages are not tried again.
    if (page == nullptr || page->shelfY + h + 2 * pad > kPageSize) {
        Page fresh;
        fresh.texture = Texture::Create(kPageSize, kPageSize, TextureFilter::Linear, TextureFormat::Coverage);
        // A new texture's contents are undefined, so the page is zeroed to make the padding
        // transparent.
        std::vector<std::uint8_t> clear(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
        fresh.texture->Update(0, 0, kPageSize, kPageSize, clear.data());
        pages.push_back(std::move(fresh));
        page = &pages.back();
    }
    int x = page->cursorX + pad;
    int y = page->shelfY + pad;
    scratch.resize(static_cast<std::size_t>(w) * h);
    // Copied row by row because the bitmap's pitch can be larger than its width, while Update is
    // given tightly packed rows.
    for (int row = 0; row < h; ++row)  // the page keeps coverage alone: it samples as white, premultiplied
        std::memcpy(&scratch[static_cast<std::size_t>(row) * w], bitmap.buffer + row * bitmap.pitch,
                    static_cast<std::size_t>(w));
    page->texture->Update(x, y, w, h, scratch.data());
    page->cursorX += w + 2 * pad;
    page->shelfHeight = std::max(page->shelfHeight, h + 2 * pad);
    float size = static_cast<float>(kPageSize);
    // The texture is held by pointer, so this address stays valid when the vector of pages grows.
    entry.glyph.page = page->texture.get();
    // Rows count down from the top and v counts up from the bottom: y = 1 and h = 10 give v from
    // 1013/1024 to 1023/1024.
    entry.glyph.uv = {static_cast<float>(x) / size, (size - static_cast<float>(y + h)) / size,
                      static_cast<float>(x + w) / size, (size - static_cast<float>(y)) / size};
}

}  // namespace engine::gfx
