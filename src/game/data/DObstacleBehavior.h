#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/UnitTypes.h"

enum class ObstacleBehaviorType : std::int32_t {
    None = 0,
    Spawn = 1,
    Freeze = 2,
};

/// What the boss does every `turn` shots: spawn or freeze between `amountMin` and `amountMax`
/// pieces (both included) of the `targets` kinds; a spawn picks ball grades from `shapes`, or the
/// usual next grade when that is empty. Written "type:turn:min:max,targets,shapes", the lists
/// joined by ":".
struct DObstacleBehavior {
    ObstacleBehaviorType type = ObstacleBehaviorType::None;
    int turn = 0;
    int amountMin = 0;
    int amountMax = 0;
    std::vector<UnitType> targets;
    std::vector<int> shapes;

    DObstacleBehavior() = default;
    DObstacleBehavior(ObstacleBehaviorType type, int turn, int amountMin, int amountMax)
        : type(type), turn(turn), amountMin(amountMin), amountMax(amountMax) {}

    static DObstacleBehavior Create(std::string_view text);
    std::string ToString() const;
};
