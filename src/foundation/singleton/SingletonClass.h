#pragma once

#include <memory>
#include <mutex>

#include "foundation/singleton/SingletonSearch.h"

namespace Tavik {

/// Base of a plain object that exists once, made on first use through its own parameterless
/// constructor, which T may keep private by befriending `SingletonClass<T>`.
template <class T>
class SingletonClass {
public:
    static T& instance() {
        if (held)
            return *held;
        std::lock_guard<std::recursive_mutex> guard(detail::SyncRoot<T>());
        if (!held)
            held.reset(new T());
        return *held;
    }

protected:
    SingletonClass() = default;

private:
    static inline std::unique_ptr<T> held;
};

}  // namespace Tavik
