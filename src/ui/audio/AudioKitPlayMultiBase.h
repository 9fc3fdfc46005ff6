#pragma once

#include <any>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/reflection/Exceptions.h"
#include "foundation/reflection/ReflectionUtil.h"
#include "ui/audio/AudioKitItemInfo.h"
#include "ui/audio/AudioKitUtil.h"

namespace Tavik {

template <class T = void>
class AudioKitPlayMultiBase;

/// Base of the keyed sound tables: rows of a key and an item, authored in content. When the
/// component is created it prepares its table, then runs `OnCreated`. `AudioKitPlayMultiBase<T>`
/// keys the rows by values of T.
template <>
class AudioKitPlayMultiBase<void> : public engine::Component {
public:
    std::vector<AudioKitItemEntry> items;

    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        fields("items", items);
    }

protected:
    virtual void PrepareTable() {}
    virtual void OnCreated() {}

    void Created() final {
        PrepareTable();
        OnCreated();
    }
};

namespace detail {

/// Adds one row to a keyed table; a key met twice is an error that stops the preparation.
template <class T>
void AddRow(std::map<T, AudioKitItemInfo>& table, T key, const AudioKitItemEntry& row) {
    if (!table.emplace(std::move(key), row.value).second)
        throw std::invalid_argument("the sound table names the key '" + row.key + "' twice");
}

}  // namespace detail

/// The member of an enumeration named exactly `name`. An enumeration used as the key of an event
/// or music table names its members with a function beside it, found by its argument's type:
///
///     constexpr auto EnumMembers(Jingle) {
///         return std::array{std::pair{"Win", Jingle::Win}, std::pair{"Lose", Jingle::Lose}};
///     }
template <class T>
std::optional<T> ParseMemberName(std::string_view name) {
    for (const auto& [member, value] : EnumMembers(T{}))
        if (std::string_view(member) == name)
            return value;
    return std::nullopt;
}

/// The member named by a row's key; a key that names none is an error.
template <class T>
T MemberOf(const std::string& key) {
    if (std::optional<T> value = ParseMemberName<T>(key))
        return *value;
    throw InvalidCastException("'" + key + "' names no member of the sound table's key type");
}

/// A sound table keyed by values of T, converted from the rows' keys.
template <class T>
class AudioKitPlayMultiBase : public AudioKitPlayMultiBase<> {
public:
    std::map<T, AudioKitItemInfo> table;

    /// The key's item, or null.
    virtual const AudioKitItemInfo* GetInfo(const T& key) const {
        auto it = table.find(key);
        return it == table.end() ? nullptr : &it->second;
    }
    /// Replaces the item of a key that is present; other keys are ignored.
    virtual void UpdateInfo(const T& key, const AudioKitItemInfo& info) {
        if (auto it = table.find(key); it != table.end())
            it->second = info;
    }
    virtual void Play(const T& key) {
        if (const AudioKitItemInfo* info = GetInfo(key))
            AudioKitUtil::Play(*info);
    }
    virtual void Stop(const T& key, float fadeOut = 0) {
        if (const AudioKitItemInfo* info = GetInfo(key))
            AudioKitUtil::Stop(*info, fadeOut);
    }

protected:
    /// Each key converted as loosely typed values convert; one that does not convert throws.
    void PrepareTable() override {
        table.clear();
        for (const AudioKitItemEntry& row : items)
            detail::AddRow(table, ReflectionUtil::GetValue<T>(std::any(row.key)), row);
    }
};

}  // namespace Tavik
