#pragma once

#include <mutex>

#include "engine/content/Resources.h"
#include "engine/content/Settings.h"
#include "engine/core/Ref.h"
#include "foundation/reflection/TypeName.h"
#include "foundation/singleton/SingletonSearch.h"

namespace Tavik {

/// Base of a settings asset that exists once: `T::instance()` loads the settings named after the
/// class ("GameSettings" for `GameSettings`), or gives one with its constructor defaults when the
/// content has none. A faulty settings file is a content error.
template <class T>
class SingletonSO : public engine::Settings {
public:
    static T& instance() {
        if (held)
            return *held;
        std::lock_guard<std::recursive_mutex> guard(detail::SyncRoot<T>());
        if (!held)
            held = &engine::Resources::LoadSettings<T>(ShortTypeName<T>());
        return *held;
    }
    /// Whether the asset is held; never loads.
    static bool IsExistInstance() { return static_cast<bool>(held); }

private:
    static inline engine::Ref<T> held;
};

}  // namespace Tavik
