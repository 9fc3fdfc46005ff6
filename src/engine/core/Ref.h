#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Tracked.h"

namespace engine {

/// Thrown when a handle whose target was destroyed is dereferenced.
class DeadRefError : public std::logic_error {
public:
    DeadRefError() : std::logic_error("dereferenced a handle to a destroyed object") {}
};

/// A weak handle on a tracked object. It tests false once the target is destroyed, compares and
/// hashes by the target's identity (so it stays a usable map key after the target dies), and throws
/// `DeadRefError` when a dead one is dereferenced.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {
        if (target)
            life = static_cast<const Tracked*>(target)->lifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr(other.ptr), life(other.life) {}

    /// True while the target lives.
    explicit operator bool() const { return ptr && life && life->alive; }
    bool IsAlive() const { return static_cast<bool>(*this); }

    /// The target; throws when it is gone. An empty handle gives `nullptr` from `TryGet` only.
    T& operator*() const { return *get(); }
    T* operator->() const { return get(); }
    T* get() const {
        if (!*this)
            throw DeadRefError();
        return ptr;
    }
    /// The target, or nullptr when empty or destroyed.
    T* TryGet() const { return *this ? ptr : nullptr; }

    /// A handle of another type on the same target when it is one, else an empty handle.
    template <class U>
    Ref<U> As() const {
        if (!*this)
            return {};
        return Ref<U>(dynamic_cast<U*>(ptr));
    }

    /// Identity of the target, valid for comparison even after it died.
    const void* identity() const { return ptr; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return identity() == other.identity();
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* other) const { return ptr == other && (!other || IsAlive()); }

private:
    template <class U>
    friend class Ref;
    T* ptr = nullptr;
    std::shared_ptr<Tracked::Life> life;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.identity());
    }
};
