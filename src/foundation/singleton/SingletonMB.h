#pragma once

#include "engine/core/Component.h"
#include "foundation/singleton/SingletonSearch.h"

namespace Tavik {

/// Base of a service component that exists once: `T::instance()` finds the live T in the loaded
/// scenes or makes an object "_T" carrying one, kept across scene loads. A T placed in a scene is
/// adopted as it is and dies with its scene; the next use then makes a kept one. With more than one
/// T about, an error is logged and the first found is used.
template <class T>
class SingletonMB : public engine::Component {
public:
    static T& instance() { return detail::FindOrCreateSingleton<T>(held, true, "[SingletonMB]"); }
    /// Whether a live instance is held; never searches and never creates.
    static bool IsExistInstance() { return static_cast<bool>(held); }

private:
    static inline engine::Ref<T> held;
};

}  // namespace Tavik
