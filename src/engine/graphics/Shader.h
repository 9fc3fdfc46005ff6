#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Properties.h"

namespace engine::gfx {

/// How a shader's output is combined with what is already drawn. Colours are premultiplied.
enum class BlendMode {
    Alpha,     ///< transparent: over what is there
    Additive,  ///< adds light: glows and sparks
    Opaque,    ///< replaces what is there
};

/// Render queues, as materials and shaders name them; smaller queues are drawn first.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

/// A compiled GPU program, read from content/shaders/<name>.glsl. One file holds both stages: the
/// vertex stage between `#ifdef VERTEX` and its `#endif`, the fragment stage under `FRAGMENT`;
/// `#version` is added by the loader. Lines of the form
///
///     #pragma blend alpha|additive|opaque
///     #pragma queue 3000
///     #pragma default _OutlineColor 1 1 1 1
///     #pragma per-vertex _FlashAmount
///     #include "SpriteVertex.inc"
///
/// set the blend mode, the default render queue, the value a property has when neither the
/// material nor the renderer sets it (one number for a float, four for a colour), and the one
/// float property that reaches the shader per vertex rather than as a uniform; an include puts
/// another file of the shaders folder (a path from there, looked for in each content root as
/// shaders are) in place of its line, so that stages many shaders share are written once.
///
/// The vertex stage receives `a_position` (vec3), `a_uv` (vec2), `a_color` (vec4, premultiplied),
/// `a_value` (float: the per-vertex property, 0 when there is none) and the uniform
/// `u_viewProjection`. Every other uniform is a property of that name: `_MainTex` is the texture
/// of what is drawn (a sprite's atlas, a glyph page), `_MainTex_TexelSize` holds
/// (1 / width, 1 / height, width, height) of it, and `_Color` defaults to white.
///
/// Renderers whose materials differ only in the per-vertex property draw in one call, so that a
/// flash which each sprite plays at its own pace costs no draw calls. The property must therefore
/// not be declared as a uniform as well.
class Shader {
public:
    /// The shader of that name from the library of the current `Graphics`; throws `GraphicsError` when
    /// no such file exists or it does not compile. With no `Graphics` (a run without a window) it
    /// gives a stand-in that compiles nothing, so that materials can still be made and keep values.
    static std::shared_ptr<Shader> Find(std::string_view name);

    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return shaderName; }
    BlendMode blend() const { return blendMode; }
    int renderQueue() const { return queue; }
    /// Whether the program reads that property, as a uniform or per vertex.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToId(name)); }
    const PropertySet& defaults() const { return defaultValues; }
    /// The property that `a_value` carries, or -1.
    int vertexProperty() const { return perVertex; }

    /// Whether this is a compiled program rather than a stand-in.
    bool compiled() const { return programName != 0; }

    /// Compiles a shader from its source text; `origin` names it in error messages. Includes are
    /// looked for in the shaders folders of `contentRoots`, first root first.
    static std::shared_ptr<Shader> Compile(std::string name, std::string_view source, const std::string& origin,
                                           const std::vector<std::filesystem::path>& contentRoots = {});

    struct Uniform {
        int property = 0;
        int location = -1;
        std::uint32_t type = 0;
        int unit = -1;  ///< texture unit of a sampler
    };
    std::uint32_t program() const { return programName; }
    int viewProjectionLocation() const { return viewProjection; }
    int mainTexelSizeLocation() const { return mainTexelSize; }
    const std::vector<Uniform>& uniforms() const { return uniformList; }

private:
    Shader() = default;
    std::string shaderName;
    BlendMode blendMode = BlendMode::Alpha;
    int queue = RenderQueue::Transparent;
    PropertySet defaultValues;
    int perVertex = -1;
    std::uint32_t programName = 0;
    int viewProjection = -1;
    int mainTexelSize = -1;
    std::vector<Uniform> uniformList;
};

/// Finds shaders by name in the shaders/ folders of the content roots, first root first, and
/// keeps each one compiled once.
class ShaderLibrary {
public:
    explicit ShaderLibrary(std::vector<std::filesystem::path> contentRoots);

    std::shared_ptr<Shader> Find(std::string_view name);
    /// Adds a shader from source text under a name, as if it were a file (used by tests and tools);
    /// its includes come from the content roots.
    std::shared_ptr<Shader> Add(std::string name, std::string_view source);

private:
    std::vector<std::filesystem::path> roots;
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
};

}  // namespace engine::gfx
