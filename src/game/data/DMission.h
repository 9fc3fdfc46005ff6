#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A goal of a level or stage. Ball missions count balls of grade (code - 300) removed.
enum class MissionType : std::int32_t {
    None = 0,
    Boss = 101,
    Key = 201,
    Ball1 = 301,
    Ball2 = 302,
    Ball3 = 303,
    Ball4 = 304,
    Ball5 = 305,
    Ball6 = 306,
    Ball7 = 307,
};

/// A mission: what to do, and how often. Written "type:amount".
struct DMission {
    MissionType type = MissionType::None;
    int amount = 0;

    DMission() = default;
    DMission(MissionType type, int amount) : type(type), amount(amount) {}

    /// Parses "type:amount"; throws `std::invalid_argument` for text that is not two numbers.
    static DMission Create(std::string_view text);
    std::string ToString() const;
};
