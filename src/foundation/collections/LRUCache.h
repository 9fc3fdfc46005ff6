#pragma once

#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Tavik {

/// A cache of at most `capacity` entries that drops the least recently used key when a new one
/// comes in. A `Get` that hits counts as a use; `Has` and replacing a held key's value do not.
template <class TKey, class TValue>
class LRUCache {
public:
    /// A capacity below 1 throws `std::invalid_argument`.
    explicit LRUCache(int capacity) : capacity(capacity) {
        if (capacity < 1)
            throw std::invalid_argument("LRUCache capacity must be at least 1");
        dict.reserve(static_cast<std::size_t>(capacity));
    }

    bool Has(const TKey& key) const { return dict.contains(key); }
    int Count() const { return static_cast<int>(dict.size()); }

    /// The value, made the most recently used; a miss gives a value-initialised TValue and changes nothing.
    TValue Get(const TKey& key) {
        const auto it = dict.find(key);
        if (it == dict.end())
            return TValue{};
        queue.splice(queue.end(), queue, it->second.second);
        return it->second.first;
    }

    const TValue& Add(const TKey& key, TValue value) {
        auto it = dict.find(key);
        if (it == dict.end()) {
            if (static_cast<int>(dict.size()) == capacity) {
                dict.erase(queue.front());
                queue.pop_front();
            }
            queue.push_back(key);
            it = dict.emplace(key, std::make_pair(std::move(value), std::prev(queue.end()))).first;
        } else {
            it->second.first = std::move(value);
        }
        return it->second.first;
    }

    void Remove(const TKey& key) {
        const auto it = dict.find(key);
        if (it == dict.end())
            return;
        queue.erase(it->second.second);
        dict.erase(it);
    }

private:
    using Position = typename std::list<TKey>::iterator;
    std::unordered_map<TKey, std::pair<TValue, Position>> dict;
    std::list<TKey> queue;  // least recently used first
    int capacity;
};

}  // namespace Tavik
