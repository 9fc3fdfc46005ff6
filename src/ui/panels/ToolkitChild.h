#pragma once

namespace engine {
class Object;
}

namespace Tavik {

/// Copies a template under `parent` as the widget toolkit adds children: the copy keeps the
/// template's name and local placement and takes the parent's layer. Its hooks run inside.
engine::Object& AddToolkitChild(engine::Object& parent, const engine::Object& prefab);

/// A new empty object under `parent` at local position zero and scale one, on the parent's layer.
engine::Object& AddToolkitChild(engine::Object& parent, const char* name);

}  // namespace Tavik
