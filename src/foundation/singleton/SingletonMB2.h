#pragma once

#include "engine/core/Component.h"
#include "foundation/singleton/SingletonSearch.h"

namespace Tavik {

/// As `SingletonMB`, except that a made object lives and dies with the active scene.
template <class T>
class SingletonMB2 : public engine::Component {
public:
    static T& instance() { return detail::FindOrCreateSingleton<T>(held, false, "[SingletonMB2]"); }
    static bool IsExistInstance() { return static_cast<bool>(held); }

private:
    static inline engine::Ref<T> held;
};

}  // namespace Tavik
