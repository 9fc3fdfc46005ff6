#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"

/// Templates loaded by resource path and copied under a parent, empty objects, and objects found
/// or made by name.
namespace Tavik::TemplateUtil {

/// The template stored under a resource path ("UI/Toast"); null, with an error in the log, for an
/// empty path or one where nothing is stored. A faulty template file still throws its content error.
engine::Object* Load(std::string_view res);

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
