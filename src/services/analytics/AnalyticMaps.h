#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tavik {

/// A map from text keys that keeps its keys in the order they were first added; writing a key that
/// is already present replaces its value in place. Event parameters travel in this order.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    void Set(std::string_view key, V value) {
        for (auto& entry : list) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        list.emplace_back(std::string(key), std::move(value));
    }
    V& operator[](std::string_view key) {
        for (auto& entry : list)
            if (entry.first == key)
                return entry.second;
        return list.emplace_back(std::string(key), V{}).second;
    }
    const V* Find(std::string_view key) const {
        for (const auto& entry : list)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    std::size_t size() const { return list.size(); }
    bool empty() const { return list.empty(); }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }
    const std::vector<Entry>& entries() const { return list; }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> list;
};

/// A parameter value of any type; `std::monostate` is an absent value.
using AnalyticValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

/// Text keys to text values.
using StringMap = OrderedMap<std::string>;
/// Text keys to values of any type.
using ValueMap = OrderedMap<AnalyticValue>;

/// The value's ordinary text form ("{0}"): numbers as the runtime formatter writes them, flags as
/// "True" and "False", an absent value as the empty text.
std::string ToText(const AnalyticValue& value);

/// Every entry in order with its value in text form.
StringMap ToStringMap(const ValueMap& map);
/// The same keys with the same texts as values.
ValueMap ToValueMap(const StringMap& map);

}  // namespace Tavik
