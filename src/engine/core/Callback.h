#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Tracked.h"

namespace engine {

namespace detail {
template <class F>
struct IsFunctionObject : std::false_type {};
template <class S>
struct IsFunctionObject<std::function<S>> : std::true_type {};
}  // namespace detail

/// The one callback type of the project. It carries its owner and does nothing once that owner is
/// destroyed, so work that outlives a scene is harmless. Two callbacks compare equal when they call
/// the same method on the same owner, or when one is a copy of the other; that is how a listener is
/// removed again. A callback without owner always runs.
///
/// A method callback, and a lambda that is small and trivially copyable, live inside the callback
/// itself; any other lambda lives on the heap, made once and shared by every copy. Copying a
/// callback therefore never allocates, which lets lists copy an entry before they run it.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(const Callback&) = default;
    Callback& operator=(const Callback&) = default;
    /// Leaves `other` empty.
    Callback(Callback&& other) noexcept { Take(other); }
    Callback& operator=(Callback&& other) noexcept {
        if (this != &other)
            Take(other);
        return *this;
    }

    /// A free function or a lambda with no owner. A null function pointer or an empty function
    /// object gives an empty callback.
    template <class F>
    requires std::is_invocable_v<F&, Args...> &&(!std::is_same_v<std::decay_t<F>, Callback>)Callback(F fn)
        : key(NextKey()) {
        Store(std::move(fn));
    }

    /// A lambda that must not run once `owner` is destroyed.
    template <class F>
    requires std::is_invocable_v<F&, Args...> Callback(const Tracked* owner, F fn)
        : life(owner->lifeToken()), key(NextKey()) {
        Store(std::move(fn));
    }

    /// A method of `owner`.
    template <class O, class C, class R>
    requires std::is_base_of_v<Tracked, O> && std::is_base_of_v<C, O> Callback(O* owner, R (C::*method)(Args...))
        : life(owner->lifeToken()) {
        Store(Bound<O, R (C::*)(Args...)>{owner, method});
    }
    template <class O, class C, class R>
    requires std::is_base_of_v<Tracked, O> && std::is_base_of_v<C, O> Callback(const O* owner,
                                                                               R (C::*method)(Args...) const)
        : life(owner->lifeToken()) {
        Store(Bound<const O, R (C::*)(Args...) const>{owner, method});
    }

    /// Runs the callback unless its owner is gone. Returns whether it ran.
    bool operator()(Args... args) const {
        if (!IsValid())
            return false;
        invoke(shared ? shared.get() : static_cast<void*>(local), std::forward<Args>(args)...);
        return true;
    }

    /// True when it has a target and its owner, if any, lives.
    bool IsValid() const { return invoke && (!life || life->alive); }
    /// True when an owner was given and has been destroyed.
    bool IsOrphaned() const { return life && !life->alive; }
    explicit operator bool() const { return IsValid(); }

    bool operator==(const Callback& other) const {
        if (key != 0 || other.key != 0)
            return key == other.key;
        // Two method callbacks: the same owner and the same method, byte for byte.
        return invoke != nullptr && other.invoke != nullptr && std::memcmp(local, other.local, sizeof(local)) == 0;
    }

private:
    template <class O, class M>
    struct Bound {
        O* owner;
        M method;
        void operator()(Args... args) const { (owner->*method)(std::forward<Args>(args)...); }
    };

    template <class F>
    static void Run(void* target, Args... args) {
        std::invoke(*std::launder(static_cast<F*>(target)), std::forward<Args>(args)...);
    }

    template <class F>
    void Store(F fn) {
        if constexpr (std::is_pointer_v<F> || detail::IsFunctionObject<F>::value) {
            if (!fn)
                return;
        }
        if constexpr (sizeof(F) <= sizeof(local) && alignof(F) <= alignof(void*) && std::is_trivially_copyable_v<F> &&
                      std::is_trivially_destructible_v<F>)
            ::new (static_cast<void*>(local)) F(std::move(fn));
        else
            shared = std::make_shared<F>(std::move(fn));
        invoke = &Run<F>;
    }

    void Take(Callback& other) noexcept {
        invoke = std::exchange(other.invoke, nullptr);
        std::memcpy(local, other.local, sizeof(local));
        std::memset(other.local, 0, sizeof(local));
        shared = std::move(other.shared);
        life = std::move(other.life);
        key = std::exchange(other.key, 0);
    }

    static std::uint64_t NextKey() {
        static std::uint64_t next = 0;
        return ++next;
    }

    void (*invoke)(void*, Args...) = nullptr;
    // The target when it fits: copied byte for byte with the callback, zero beyond its end.
    alignas(void*) mutable unsigned char local[4 * sizeof(void*)] = {};
    std::shared_ptr<void> shared;  // the target when it does not fit
    std::shared_ptr<Tracked::Life> life;
    std::uint64_t key = 0;  // identity of a lambda callback and its copies
};

/// An event with listeners, dispatched to the last added first. Listeners may add or remove
/// listeners while it dispatches: a removed one that has not run yet does not run, an added one
/// waits for the next dispatch. Listeners whose owner died are dropped.
template <class... Args>
class Relay {
public:
    void Add(Callback<Args...> listener) { entries.push_back({std::move(listener), false}); }
    /// Removes the most recently added listener equal to `listener`.
    void Remove(const Callback<Args...>& listener) {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (!it->removed && it->callback == listener) {
                it->removed = true;
                break;
            }
        }
        Compact();
    }
    void RemoveAll() {
        for (auto& e : entries)
            e.removed = true;
        Compact();
    }
    bool empty() const {
        for (auto& e : entries)
            if (!e.removed && e.callback.IsValid())
                return false;
        return true;
    }
    std::size_t size() const { return entries.size(); }

    void Dispatch(Args... args) {
        ++depth;
        for (std::size_t i = entries.size(); i-- > 0;) {
            if (i >= entries.size() || entries[i].removed)
                continue;
            Callback<Args...> cb = entries[i].callback;  // the list may change under the call
            if (!cb.IsValid()) {
                entries[i].removed = true;
                continue;
            }
            cb(args...);
        }
        --depth;
        Compact();
    }

private:
    struct Entry {
        Callback<Args...> callback;
        bool removed;
    };
    void Compact() {
        if (depth > 0)
            return;
        std::erase_if(entries, [](const Entry& e) { return e.removed || e.callback.IsOrphaned(); });
    }
    std::vector<Entry> entries;
    int depth = 0;
};

/// An ordered list of callbacks, run first added first. A one-shot entry is removed after it ran
/// once. The list may change while it runs: entries added then run from the next `Invoke` on.
template <class... Args>
class CallbackList {
public:
    void Add(Callback<Args...> callback, bool oneShot = false) {
        entries.push_back({std::move(callback), oneShot, false});
    }
    /// Adds unless an equal callback is already in the list.
    void AddUnique(Callback<Args...> callback, bool oneShot = false) {
        if (!Contains(callback))
            Add(std::move(callback), oneShot);
    }
    bool Contains(const Callback<Args...>& callback) const {
        for (auto& e : entries)
            if (!e.removed && e.callback == callback)
                return true;
        return false;
    }
    /// Removes the first entry equal to `callback`; returns whether there was one.
    bool Remove(const Callback<Args...>& callback) {
        for (auto& e : entries) {
            if (!e.removed && e.callback == callback) {
                e.removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }
    void Clear() {
        for (auto& e : entries)
            e.removed = true;
        Compact();
    }
    bool empty() const {
        for (auto& e : entries)
            if (!e.removed)
                return false;
        return true;
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (auto& e : entries)
            n += e.removed ? 0 : 1;
        return n;
    }

    void Invoke(Args... args) {
        ++depth;
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
            if (entries[i].removed)
                continue;
            Callback<Args...> cb = entries[i].callback;
            if (entries[i].oneShot)
                entries[i].removed = true;
            if (!cb.IsValid()) {
                entries[i].removed = cb.IsOrphaned() || entries[i].removed;
                continue;
            }
            cb(args...);
        }
        --depth;
        Compact();
    }

private:
    struct Entry {
        Callback<Args...> callback;
        bool oneShot;
        bool removed;
    };
    void Compact() {
        if (depth > 0)
            return;
        std::erase_if(entries, [](const Entry& e) { return e.removed; });
    }
    std::vector<Entry> entries;
    int depth = 0;
};

}  // namespace engine
