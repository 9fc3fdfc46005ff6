#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/UnitTypes.h"

/// The boss of a stage: its kind, its look and its hit points. Written "B:type:shape:life".
struct DObstacle {
    ObstacleType type = ObstacleType::None;
    int shape = 1;
    int life = 3;

    DObstacle() = default;
    DObstacle(ObstacleType type, int shape) : type(type), shape(shape) {}

    /// Parses "B:type:shape:life"; none when the tag is not "B".
    static std::optional<DObstacle> Create(std::string_view text);
    /// "type:shape:life".
    std::string ToString() const;
    /// "B:" followed by `ToString`.
    std::string ToName() const;
};
