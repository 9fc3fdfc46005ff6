/*
 * Turns parsed atlas indexes into named sprites that share one texture, and keeps loaded atlases
 * by name. Load reads an index, FromIndex checks and builds the sprites, and EnsureTexture fetches
 * the picture when a Graphics exists; AtlasLibrary calls Load on the first request for a name.
 * Texture changes after building go through SetTexture, so that the atlas and its sprites hold the
 * same pointer, which the use count in ReleaseTextureIfUnused depends on.
 */
#include "engine/graphics/Atlas.h"

#include "engine/graphics/AtlasIndex.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"

namespace engine::gfx {

namespace {

// "cover: [x, y, width, height, ...]": rectangles in pixels from the sprite's top-left.
std::shared_ptr<const std::vector<glm::vec2>> ReadCover(const AtlasIndex& index, const AtlasIndex::Entry& e,
                                                        const Rect& rect) {
    auto it = e.values.find("cover");
    if (it == e.values.end())
        return nullptr;
    const std::vector<float>& v = it->second;
    auto fail = [&](const std::string& why) {
        throw GraphicsError(index.origin + ":" + std::to_string(e.line) + ": sprite '" + e.name + "': " + why);
    };
    // Eight numbers make two rectangles. A list that is present but empty is an error, unlike a
    // missing one, which gives null.
    if (v.empty() || v.size() % 4 != 0)
        fail("cover needs four numbers a rectangle");
    std::vector<glm::vec4> rects;
    for (std::size_t i = 0; i < v.size(); i += 4) {
        const glm::vec4 r{v[i], v[i + 1], v[i + 2], v[i + 3]};
        if (r.x < 0 || r.y < 0 || r.z <= 0 || r.w <= 0 || r.x + r.z > rect.width || r.y + r.w > rect.height)
            fail("a cover rectangle lies outside the sprite");
        rects.push_back(r);
    }
    return std::make_shared<const std::vector<glm::vec2>>(CoverQuads(rects, {rect.width, rect.height}));
}

}  // namespace

std::shared_ptr<Atlas> Atlas::FromIndex(const AtlasIndex& index, std::shared_ptr<Texture> texture, std::string name) {
    auto atlas = std::make_shared<Atlas>();
    atlas->atlasName = std::move(name);
    atlas->atlasTexture = std::move(texture);
    // The index-wide value, or 100 without one, stands in for sprites that give none of their own.
    float ppu = index.Number("pixelsPerUnit", 100);
    for (const AtlasIndex::Entry& e : index.sprites) {
        Sprite s;
        s.texture = atlas->atlasTexture;
        s.name = e.name;
        std::vector<float> r = e.Get("rect", 4);
        if (r.empty())
            throw GraphicsError(index.origin + ":" + std::to_string(e.line) + ": sprite '" + e.name + "' has no rect");
        s.rect = {r[0], r[1], r[2], r[3]};
        std::vector<float> size = index.Numbers("size", 2);
        // The texture's real measures win over the index's size. With neither, size is {0, 0} and
        // the first sprite fails the check below.
        if (atlas->atlasTexture)
            size = {static_cast<float>(atlas->atlasTexture->width()),
                    static_cast<float>(atlas->atlasTexture->height())};
        if (s.rect.x < 0 || s.rect.y < 0 || s.rect.width <= 0 || s.rect.height <= 0 || s.rect.xMax() > size[0] ||
            s.rect.yMax() > size[1])
            throw GraphicsError(index.origin + ":" + std::to_string(e.line) + ": sprite '" + e.name +
                                "' lies outside the texture");
        std::vector<float> b = e.Get("border", 4, {0, 0, 0, 0});
        s.border = {b[0], b[1], b[2], b[3]};
        std::vector<float> p = e.Get("pivot", 2, {0.5f, 0.5f});
        s.pivot = {p[0], p[1]};
        s.pixelsPerUnit = e.Get("pixelsPerUnit", 1, {ppu})[0];
        // Written as a negation so that NaN fails too.
        if (!(s.pixelsPerUnit > 0))
            throw GraphicsError(index.origin + ":" + std::to_string(e.line) + ": sprite '" + e.name +
                                "' needs a positive pixelsPerUnit");
        s.cover = ReadCover(index, e, s.rect);
        // The map sorts by name, so this list is what keeps the index's order.
        atlas->names.push_back(e.name);
        atlas->sprites.emplace(e.name, std::move(s));
    }
    return atlas;
}

std::shared_ptr<Atlas> Atlas::Load(const std::filesystem::path& indexPath) {
    AtlasIndex index = AtlasIndex::Read(indexPath.string());
    auto it = index.settings.find("texture");
    if (it == index.settings.end())
        throw GraphicsError(indexPath.string() + ": names no texture");
    // FromIndex gets no texture here, so its bounds check has only this size to go by.
    if (index.settings.find("size") == index.settings.end())
        throw GraphicsError(indexPath.string() + ": gives no size");
    auto atlas = FromIndex(index, nullptr, indexPath.stem().string());
    // Set before EnsureTexture, which gives up on an empty path. The texture is looked for
    // relative to the index's folder.
    atlas->texturePath = indexPath.parent_path() / it->second;
    atlas->EnsureTexture();
    return atlas;
}

bool Atlas::EnsureTexture() {
    if (atlasTexture)
        return true;
    if (!Graphics::exists() || texturePath.empty())
        return false;
    SetTexture(Texture::Load(texturePath));
    return true;
}

// An atlas made directly by FromIndex has no path to load from again, so it keeps its texture.
void Atlas::ForgetTexture() {
    if (!texturePath.empty())
        SetTexture(nullptr);
}

// With 12 sprites the count must be 13; one copied sprite or other holder makes it 14 and the
// texture stays.
bool Atlas::ReleaseTextureIfUnused() {
    // The atlas holds the texture once itself and once in each of its sprites.
    if (!atlasTexture || texturePath.empty() ||
        static_cast<std::size_t>(atlasTexture.use_count()) != 1 + sprites.size())
        return false;
    SetTexture(nullptr);
    return true;
}

// Sprites are changed in place, so pointers from Find stay valid; copies made earlier keep the old
// texture.
void Atlas::SetTexture(std::shared_ptr<Texture> texture) {
    atlasTexture = std::move(texture);
    for (auto& [name, sprite] : sprites)
        sprite.texture = atlasTexture;
}

const Sprite* Atlas::Find(std::string_view spriteName) const {
    auto it = sprites.find(spriteName);
    return it == sprites.end() ? nullptr : &it->second;
}

AtlasLibrary::AtlasLibrary(std::vector<std::filesystem::path> contentRoots) : roots(std::move(contentRoots)) {}

AtlasLibrary& AtlasLibrary::Shared() {
    static AtlasLibrary library(Graphics::DefaultContentRoots());
    return library;
}

// Dropping the atlases ends the references given out by FindSprite, unless someone still holds the
// atlas. A later Find reads from the new roots.
void AtlasLibrary::SetRoots(std::vector<std::filesystem::path> contentRoots) {
    roots = std::move(contentRoots);
    atlases.clear();
}

void AtlasLibrary::ForgetTextures() {
    for (auto& [name, atlas] : atlases)
        atlas->ForgetTexture();
}

std::size_t AtlasLibrary::ReleaseUnusedTextures() {
    std::size_t released = 0;
    for (auto& [name, atlas] : atlases)
        released += atlas->ReleaseTextureIfUnused() ? 1 : 0;
    return released;
}

// Goes through Find, so the atlas is loaded and kept. An index that fails to parse also answers
// false, not only a missing one.
bool AtlasLibrary::SpriteExists(std::string_view path) {
    std::size_t slash = path.find('/');
    if (slash == std::string_view::npos)
        return false;
    try {
        return Find(path.substr(0, slash))->HasSprite(path.substr(slash + 1));
    } catch (const GraphicsError&) {
        return false;
    }
}

std::shared_ptr<Atlas> AtlasLibrary::Find(std::string_view name) {
    auto it = atlases.find(name);
    if (it != atlases.end())
        return it->second;
    // The first root that has the index wins. If loading it throws, nothing is stored and later
    // roots are not tried.
    for (const auto& root : roots) {
        std::filesystem::path index = root / "atlases" / (std::string(name) + ".yaml");
        std::error_code error;
        if (!std::filesystem::exists(index, error))
            continue;
        auto atlas = Atlas::Load(index);
        atlases.emplace(std::string(name), atlas);
        return atlas;
    }
    throw GraphicsError("no atlas named '" + std::string(name) + "' in the content");
}

// The split is at the first slash: "ui/icons/close" is sprite "icons/close" of atlas "ui".
const Sprite& AtlasLibrary::FindSprite(std::string_view path) {
    std::size_t slash = path.find('/');
    if (slash == std::string_view::npos)
        throw GraphicsError("a sprite is named 'atlas/sprite', not '" + std::string(path) + "'");
    auto atlas = Find(path.substr(0, slash));
    const Sprite* sprite = atlas->Find(path.substr(slash + 1));
    if (sprite == nullptr)
        throw GraphicsError("atlas '" + atlas->name() + "' has no sprite '" + std::string(path.substr(slash + 1)) +
                            "'");
    // Refers into the atlas that the library keeps, so it outlives the local pointer.
    return *sprite;
}

}  // namespace engine::gfx
