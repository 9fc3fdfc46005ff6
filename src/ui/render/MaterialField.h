#pragma once

#include <memory>
#include <string>

#include "engine/core/Fields.h"

namespace engine::gfx {
class Material;
}

/// A material that content names by its path and that is found on first use: the path and the
/// material found are two members of the component that owns the field.
namespace Tavik::MaterialField {

/// Declares the field `name`, whose value is a material path; a new path drops what was found.
/// The path must name a material of the content, or be empty.
void Describe(engine::Fields& fields, const char* name, std::string& path,
              std::shared_ptr<engine::gfx::Material>& found);

/// The material at `path`, found once and kept in `found`; none without a path or before there is
/// anything to draw with.
std::shared_ptr<engine::gfx::Material> Load(const std::string& path, std::shared_ptr<engine::gfx::Material>& found);

}  // namespace Tavik::MaterialField
