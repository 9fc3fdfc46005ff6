#pragma once

#include <string>

namespace engine {
class Object;
}

namespace engine::widgets {

/// A copy of `original` (a template, say) as the last child of `parent`, on the parent's layer
/// throughout, so that the camera that draws the parent draws it too. Its hooks run inside.
Object& AddChild(Object& parent, const Object& original);
/// A new empty child of `parent` on the parent's layer.
Object& AddChild(Object& parent, std::string name);

}  // namespace engine::widgets
