#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Tracked.h"

namespace engine {

/// The one callback type of the project. It carries its owner and does nothing once that owner is
/// destroyed, so work that outlives a scene is harmless. Two callbacks compare equal when they call
/// the same method on the same owner, or when one is a copy of the other; that is how a listener is
/// removed again. A callback without owner always runs.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// A free function or a lambda with no owner.
    template <class F>
    requires std::is_invocable_v<F&, Args...> &&(!std::is_same_v<std::decay_t<F>, Callback>)Callback(F fn)
        : call(std::move(fn)), key(NextKey()) {}

    /// A lambda that must not run once `owner` is destroyed.
    template <class F>
    requires std::is_invocable_v<F&, Args...> Callback(const Tracked* owner, F fn)
        : call(std::move(fn)), life(owner->lifeToken()), key(NextKey()) {}

    /// A method of `owner`.
    template <class O, class C, class R>
    requires std::is_base_of_v<Tracked, O> && std::is_base_of_v<C, O> Callback(O* owner, R (C::*method)(Args...))
        : call([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }),
          life(owner->lifeToken()),
          owner(owner) {
        static_assert(sizeof(method) <= sizeof(methodBytes));
        std::memcpy(methodBytes, &method, sizeof(method));
    }
    template <class O, class C, class R>
    requires std::is_base_of_v<Tracked, O> && std::is_base_of_v<C, O> Callback(const O* owner,
                                                                               R (C::*method)(Args...) const)
        : call([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }),
          life(owner->lifeToken()),
          owner(owner) {
        static_assert(sizeof(method) <= sizeof(methodBytes));
        std::memcpy(methodBytes, &method, sizeof(method));
    }

    /// Runs the callback unless its owner is gone. Returns whether it ran.
    bool operator()(Args... args) const {
        if (!IsValid())
            return false;
        call(std::forward<Args>(args)...);
        return true;
    }

    /// True when it has a target and its owner, if any, lives.
    bool IsValid() const { return call && (!life || life->alive); }
    /// True when an owner was given and has been destroyed.
    bool IsOrphaned() const { return life && !life->alive; }
    explicit operator bool() const { return IsValid(); }

    bool operator==(const Callback& other) const {
        if (key != 0 || other.key != 0)
            return key == other.key;
        return owner == other.owner && owner != nullptr &&
               std::memcmp(methodBytes, other.methodBytes, sizeof(methodBytes)) == 0;
    }

private:
    static std::uint64_t NextKey() {
        static std::uint64_t next = 0;
        return ++next;
    }

    std::function<void(Args...)> call;
    std::shared_ptr<Tracked::Life> life;
    std::uint64_t key = 0;  // identity of a lambda callback and its copies
    const void* owner = nullptr;
    unsigned char methodBytes[2 * sizeof(void*)] = {};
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
