#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/vec3.hpp>

#include "engine/content/Resources.h"
#include "engine/content/Settings.h"
#include "engine/core/Object.h"
#include "engine/graphics/Mesh.h"

namespace engine {
class AnimationClip;
namespace gfx {
struct Sprite;
}
}  // namespace engine

namespace Tavik {

/// A text file of the content, as `TemplateUtil::Load<TextAsset>` finds it.
struct TextAsset {
    std::string name;  // the file's name without folder and extension
    std::string text;
};

/// A sound of the sound index, as `TemplateUtil::Load<SoundClip>` finds it; it plays by its name.
struct SoundClip {
    std::string name;
};

}  // namespace Tavik

/// Templates and other resources loaded by resource path, templates copied under a parent, empty
/// objects, and objects found or made by name.
namespace Tavik::TemplateUtil {

/// The template stored under a resource path ("UI/Toast"); null, with an error in the log, for an
/// empty path or one where nothing is stored. A faulty template file still throws its content error.
engine::Object* Load(std::string_view res);

namespace detail {
void LogEmpty(std::string_view res);
void LogNotLoaded(std::string_view res);
bool SettingsExist(std::string_view res);
const TextAsset* LoadText(std::string_view res);
const engine::gfx::Sprite* LoadSprite(std::string_view res);
const SoundClip* LoadSound(std::string_view res);
std::shared_ptr<const engine::AnimationClip> LoadClip(std::string_view res);
}  // namespace detail

/// The resource of kind T stored under a resource path; null, with the same errors in the log as
/// `Load`, for an empty path or one where nothing of that kind is stored. Each is loaded once and
/// kept for the process. The kinds:
/// - `engine::Object`: a template, as `Load`;
/// - a settings type (derived from `engine::Settings`): "settings/<res>.yaml", the very asset that
///   `engine::Resources::LoadSettings<T>` and the settings singletons give;
/// - `TextAsset`: a content file, the path as given or with ".txt", ".json", ".yaml" or ".bytes";
/// - `engine::gfx::Sprite`: a picture of the baked atlases named "atlas/sprite" (its measures
///   without a window; its texture once there is one);
/// - `SoundClip`: an item of the loaded sound index;
/// - `engine::AnimationClip`: a clip of the clip store, shared with its players.
template <class T>
auto Load(std::string_view res) {
    if constexpr (std::is_same_v<T, engine::Object>) {
        return Load(res);
    } else if constexpr (std::is_base_of_v<engine::Settings, T>) {
        if (!detail::SettingsExist(res))
            return static_cast<T*>(nullptr);
        return &engine::Resources::LoadSettings<T>(res);
    } else if constexpr (std::is_same_v<T, TextAsset>) {
        return detail::LoadText(res);
    } else if constexpr (std::is_same_v<T, engine::gfx::Sprite>) {
        return detail::LoadSprite(res);
    } else if constexpr (std::is_same_v<T, engine::AnimationClip>) {
        return detail::LoadClip(res);
    } else {
        static_assert(std::is_same_v<T, SoundClip>, "Load knows templates, settings, texts, sprites, sounds and clips");
        return detail::LoadSound(res);
    }
}

/// A copy of the template named exactly as it is, at the world position with the rotation of the
/// Euler angles (degrees), then put under `parent` (null: a root of the running scene) keeping
/// that world placement. Its hooks run once it is placed.
engine::Object& Instantiate(const engine::Object& prefab, engine::Object* parent = nullptr);
engine::Object& Instantiate(const engine::Object& prefab, engine::Object* parent, const glm::vec3& position,
                            const glm::vec3& rotation);
/// The same for the template at a path, the copy named after the path's last part ("UI/Toast" gives
/// "Toast"); null when the template cannot be loaded.
engine::Object* Instantiate(std::string_view res, engine::Object* parent = nullptr);
engine::Object* Instantiate(std::string_view res, engine::Object* parent, const glm::vec3& position,
                            const glm::vec3& rotation);

/// A new empty object at the world position and rotation (Euler degrees), then put under `parent`
/// keeping them. An empty name leaves the name "Object".
engine::Object& CreateEmpty(std::string_view name, engine::Object* parent, const glm::vec3& position,
                            const glm::vec3& rotation);

/// An object of the shape in the running scene, named after it ("Cube"). With a collider it is the
/// engine's own primitive (`engine::CreatePrimitive`); without, an object with a `MeshFilter`
/// showing `GetPrimitiveMesh(type)` and a `MeshRenderer`, so that all such objects of a shape
/// share one mesh.
engine::Object& CreatePrimitive(engine::gfx::PrimitiveType type, bool withCollider = false);
/// The mesh of the shape kept here, made on first use with `CreatePrimitiveMesh`.
std::shared_ptr<const engine::gfx::Mesh> GetPrimitiveMesh(engine::gfx::PrimitiveType type);
/// Makes a passing engine primitive of the shape, keeps its shared mesh (replacing one kept
/// before) and destroys the object at once; answers the mesh.
std::shared_ptr<const engine::gfx::Mesh> CreatePrimitiveMesh(engine::gfx::PrimitiveType type);

/// The active object found by name or "/" path; else a new root named after the last part of `name`.
engine::Object& GetOrCreateTransform(std::string_view name);
/// The child of `parent` found by name or relative "/" path; else a new child named `name` at the
/// world origin.
engine::Object& GetOrCreateTransform(std::string_view name, engine::Object& parent);
/// Renames the active object found by name or path; null when there is none.
engine::Object* RenameTransform(std::string_view name, std::string_view newName);

/// The active object with that name, or at that "/" path from a root, in the running scene or
/// among the objects kept across loads.
engine::Object* FindActive(std::string_view name);

}  // namespace Tavik::TemplateUtil
