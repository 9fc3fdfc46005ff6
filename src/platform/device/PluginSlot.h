#pragma once

#include <memory>
#include <mutex>

namespace platform {

/// The one installed implementation of a device plug-in interface T: the program installs the
/// implementation it runs with at start-up, tests install their own. Safe from any thread.
/// Interfaces derive from `PluginSlot<Self>` to offer `T::Install` and `T::Installed`.
template <class T>
class PluginSlot {
public:
    /// Makes `plugin` current; nullptr uninstalls.
    static void Install(std::shared_ptr<T> plugin) {
        std::lock_guard lock(Mutex());
        Slot() = std::move(plugin);
    }
    /// The current implementation, or none.
    static std::shared_ptr<T> Installed() {
        std::lock_guard lock(Mutex());
        return Slot();
    }

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::shared_ptr<T>& Slot() {
        static std::shared_ptr<T> slot;
        return slot;
    }
};

}  // namespace platform
