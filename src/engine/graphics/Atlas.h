#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace engine::gfx {

struct AtlasIndex;
class Texture;

/// Many sprites in one texture, so that they draw together. Atlases are baked by the build from
/// the pictures of content/art/<name>/ into atlases/<name>.png and the index atlases/<name>.yaml.
///
/// The sprites' measures come from the index alone, so they are known without a window; the
/// texture is loaded when there is a `Graphics` to draw with (`EnsureTexture`).
class Atlas {
public:
    /// Reads an index; loads the texture it names (beside it) when a `Graphics` exists. Throws
    /// `GraphicsError` naming the file.
    static std::shared_ptr<Atlas> Load(const std::filesystem::path& indexPath);
    /// Builds an atlas from an index already read and its texture.
    static std::shared_ptr<Atlas> FromIndex(const AtlasIndex& index, std::shared_ptr<Texture> texture,
                                            std::string name);

    const std::string& name() const { return atlasName; }
    /// Null until loaded.
    const std::shared_ptr<Texture>& texture() const { return atlasTexture; }
    /// Loads the texture if it is not yet and a `Graphics` exists; true when it is there.
    bool EnsureTexture();
    /// Drops the texture (the `Graphics` is going); the sprites keep their measures.
    void ForgetTexture();
    /// Drops the texture when nothing but the atlas and its own sprites holds it (no renderer,
    /// material or copied sprite); a sprite renderer loads it again when it next draws. False when
    /// it is in use, not loaded, or was not read from a file (then it could not come back).
    bool ReleaseTextureIfUnused();

    /// The sprite of that name, or null.
    const Sprite* Find(std::string_view spriteName) const;
    bool HasSprite(std::string_view spriteName) const { return Find(spriteName) != nullptr; }
    /// The names of the sprites, in the index's order.
    const std::vector<std::string>& spriteNames() const { return names; }

private:
    void SetTexture(std::shared_ptr<Texture> texture);
    std::string atlasName;
    std::filesystem::path texturePath;
    std::shared_ptr<Texture> atlasTexture;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::vector<std::string> names;
};

/// Loads atlases by name from the content roots and keeps each loaded once, for the process.
class AtlasLibrary {
public:
    explicit AtlasLibrary(std::vector<std::filesystem::path> contentRoots);
    /// The process's library, over `Graphics::DefaultContentRoots()` unless `SetRoots` says otherwise.
    static AtlasLibrary& Shared();
    void SetRoots(std::vector<std::filesystem::path> contentRoots);
    /// Whether "atlas/sprite" names a sprite that exists; reads only indexes.
    bool SpriteExists(std::string_view path);
    void ForgetTextures();
    /// `Atlas::ReleaseTextureIfUnused` on every atlas loaded; answers how many textures went.
    std::size_t ReleaseUnusedTextures();

    /// Throws `GraphicsError` when no atlas of that name exists.
    std::shared_ptr<Atlas> Find(std::string_view name);
    /// A sprite by "atlas/sprite"; throws `GraphicsError` naming what is missing.
    const Sprite& FindSprite(std::string_view path);

private:
    std::vector<std::filesystem::path> roots;
    std::map<std::string, std::shared_ptr<Atlas>, std::less<>> atlases;
};

}  // namespace engine::gfx
