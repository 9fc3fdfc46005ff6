#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/UnitTypes.h"

/// The small value from which a piece is spawned.
struct UnitData {
    UnitType type = UnitType::Ball;
    int shape = 1;
    UnitBehaviorType behavior = UnitBehaviorType::None;

    UnitData() = default;
    UnitData(UnitType type, int shape) : type(type), shape(shape) {}
    UnitData(UnitType type, int shape, UnitBehaviorType behavior) : type(type), shape(shape), behavior(behavior) {}
};

/// A piece placed at a layout position ("U:index:type:shape:behavior"), or an entry of a stage's
/// fixed order of pieces to shoot ("type:shape").
struct DUnit {
    int index = 0;
    UnitType type = UnitType::Ball;
    int shape = 1;
    UnitBehaviorType behavior = UnitBehaviorType::None;

    DUnit() = default;
    DUnit(int index, UnitType type, int shape) : index(index), type(type), shape(shape) {}
    DUnit(UnitType type, int shape) : type(type), shape(shape) {}

    /// Parses "U:index:type:shape:behavior"; none when the tag is not "U".
    static std::optional<DUnit> Create(std::string_view text);
    /// Parses "type:shape": index 0, no marker.
    static DUnit CreateFromUnitData(std::string_view text);

    UnitData ToUnitData() const { return {type, shape, behavior}; }
    /// "index:type:shape:behavior".
    std::string ToString() const;
    /// "U:" followed by `ToString`.
    std::string ToName() const;
    /// "type:shape".
    std::string ToUnitDataString() const;
};
