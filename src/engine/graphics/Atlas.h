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
class Atlas {
public:
    /// Reads an index and the texture it names (beside it). Throws `GraphicsError` naming the file.
    static std::shared_ptr<Atlas> Load(const std::filesystem::path& indexPath);
    /// Builds an atlas from an index already read and its texture.
    static std::shared_ptr<Atlas> FromIndex(const AtlasIndex& index, std::shared_ptr<Texture> texture,
                                            std::string name);

    const std::string& name() const { return atlasName; }
    const std::shared_ptr<Texture>& texture() const { return atlasTexture; }

    /// The sprite of that name, or null.
    const Sprite* Find(std::string_view spriteName) const;
    bool HasSprite(std::string_view spriteName) const { return Find(spriteName) != nullptr; }
    /// The names of the sprites, in the index's order.
    const std::vector<std::string>& spriteNames() const { return names; }

private:
    std::string atlasName;
    std::shared_ptr<Texture> atlasTexture;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::vector<std::string> names;
};

/// Loads atlases by name from the content roots and keeps each loaded once.
class AtlasLibrary {
public:
    explicit AtlasLibrary(std::vector<std::filesystem::path> contentRoots);

    /// Throws `GraphicsError` when no atlas of that name exists.
    std::shared_ptr<Atlas> Find(std::string_view name);
    /// A sprite by "atlas/sprite"; throws `GraphicsError` naming what is missing.
    const Sprite& FindSprite(std::string_view path);

private:
    std::vector<std::filesystem::path> roots;
    std::map<std::string, std::shared_ptr<Atlas>, std::less<>> atlases;
};

}  // namespace engine::gfx
