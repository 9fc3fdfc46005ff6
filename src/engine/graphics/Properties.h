#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/graphics/ColorBytes.h"

namespace engine::gfx {

class Texture;

/// The number that stands for a shader property name ("_FlashAmount"); the same name always gives
/// the same number within a process. Looking values up by number saves comparing names each frame.
int PropertyToId(std::string_view name);

/// Named shader values: floats, colours and textures. Materials hold one; so does a renderer's
/// `PropertyBlock`, whose values win over its material's when it is drawn.
class PropertySet {
public:
    enum class Kind { Float, Color, Texture };

    void SetFloat(int id, float value);
    void SetColor(int id, Color value);
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToId(name), value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        SetTexture(PropertyToId(name), std::move(texture));
    }

    std::optional<float> GetFloat(int id) const;
    std::optional<Color> GetColor(int id) const;
    /// Null when the property is absent or holds no texture.
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::optional<float> GetFloat(std::string_view name) const { return GetFloat(PropertyToId(name)); }
    std::optional<Color> GetColor(std::string_view name) const { return GetColor(PropertyToId(name)); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(PropertyToId(name)); }

    bool Has(int id) const { return Find(id) != nullptr; }
    bool empty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

    struct Entry {
        int id = 0;
        Kind kind = Kind::Float;
        glm::vec4 value{0, 0, 0, 0};  ///< a float in x; a colour as r, g, b, a
        std::shared_ptr<Texture> texture;
    };
    const Entry* Find(int id) const;
    const std::vector<Entry>& all() const { return entries; }

    bool operator==(const PropertySet& other) const;

private:
    Entry& Slot(int id, Kind kind);
    std::vector<Entry> entries;
};

/// Per-renderer overrides of its material's values, so that one shared material can draw many
/// renderers that differ only in a few values (an outline's width and colour, say).
class PropertyBlock : public PropertySet {};

}  // namespace engine::gfx
