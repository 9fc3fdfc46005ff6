#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Properties.h"
#include "engine/graphics/Shader.h"

namespace engine::gfx {

/// A shader with values for its properties. Renderers usually share one material; a renderer that
/// needs values of its own either takes a copy (`Clone`) or sets them in its `PropertyBlock`.
/// A value the material does not set falls back to the shader's default, then to zero.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    /// A material on the shader of that name; throws `GraphicsError` when there is none.
    static std::shared_ptr<Material> Create(std::string_view shaderName);

    /// A material from a content file, "materials/<path>.yaml", of the atlas index's shape:
    ///
    ///     shader: SpriteOutline
    ///     queue: 3000                   # optional
    ///     _OutlineSize: 1               # a float property
    ///     _OutlineColor: [1, 1, 1, 1]   # a colour property
    ///
    /// Throws `GraphicsError` naming the file and what is wrong with it.
    static std::shared_ptr<Material> Parse(std::string_view text, const std::string& origin);

    /// A copy with the same shader, queue and values, and the same name.
    std::shared_ptr<Material> Clone() const;

    const std::string& name() const { return materialName; }
    void setName(std::string name) { materialName = std::move(name); }

    const std::shared_ptr<Shader>& shader() const { return shaderProgram; }
    /// Keeps the values; the new shader reads those it knows.
    void setShader(std::shared_ptr<Shader> shader);

    /// The queue set on the material, or the shader's when none is.
    int renderQueue() const { return queue >= 0 ? queue : shaderProgram->renderQueue(); }
    /// A negative queue goes back to the shader's.
    void setRenderQueue(int renderQueue) { queue = renderQueue; }

    void SetFloat(std::string_view name, float value) { values.SetFloat(name, value); }
    void SetColor(std::string_view name, Color value) { values.SetColor(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        values.SetTexture(name, std::move(texture));
    }
    void SetFloat(int id, float value) { values.SetFloat(id, value); }
    void SetColor(int id, Color value) { values.SetColor(id, value); }

    /// The material's value, else the shader's default, else 0.
    float GetFloat(std::string_view name) const;
    /// The material's value, else the shader's default, else transparent black.
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return values.GetTexture(name); }
    /// Whether the shader reads the property or the material sets it.
    bool HasProperty(std::string_view name) const;
    /// What is drawn for a property: the block's value (when there is a block), else the
    /// material's, else the shader's default; null when none of them has one.
    const PropertySet::Entry* Value(int id, const PropertySet* block) const;
    /// Whether the two draw the same picture in one call: the same shader, and the same value of
    /// every uniform it reads, however they came by it. The per-vertex property may differ.
    static bool DrawAlike(const Material& a, const PropertySet* aBlock, const Material& b, const PropertySet* bBlock);

    /// `_Color`, white unless set.
    Color color() const { return GetColor("_Color"); }
    void setColor(Color color) { SetColor("_Color", color); }
    /// `_MainTex`: drawn when the graphics supplies no texture of its own.
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }

    const PropertySet& properties() const { return values; }

private:
    std::string materialName;
    std::shared_ptr<Shader> shaderProgram;
    int queue = -1;
    PropertySet values;
};

/// Loads materials by resource path from the content roots and keeps each loaded once; renderers
/// that share a path share the material.
class MaterialLibrary {
public:
    explicit MaterialLibrary(std::vector<std::filesystem::path> contentRoots);

    /// Throws `GraphicsError` when there is no such material or it is faulty.
    std::shared_ptr<Material> Find(std::string_view path);
    /// Whether "materials/<path>.yaml" exists (a material already loaded is not looked up on disk
    /// again); compiles nothing.
    bool Exists(std::string_view path) const;

private:
    std::vector<std::filesystem::path> roots;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
};

}  // namespace engine::gfx
