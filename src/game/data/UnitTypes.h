#pragma once

#include <cstdint>

/// What a piece on the field is. Level records store it as a number; a number that is no member
/// is carried as it is, and the template pool cannot spawn it.
enum class UnitType : std::int32_t {
    Ball = 1,
    Coin = 2,
    Key = 3,
    Bomb = 4,
    Stone = 5,
    Minion = 6,
    ShootBomb = 7,
    ShootMissile = 8,
};

/// How a piece came onto the field, as it is initialised.
enum class UnitState : std::int32_t {
    Shooted = 1,
    Spawned = 2,
    Idle = 3,
};

/// The marker a piece may carry: an anchor pins it, ice freezes it, an attack mark strikes the
/// boss when the piece is removed.
enum class UnitBehaviorType : std::int32_t {
    None = 0,
    Anchor = 1,
    Freeze = 2,
    Attack = 3,
};

/// The boss kind of a stage.
enum class ObstacleType : std::int32_t {
    None = 0,
    BossNormal = 1,
    BossBig = 2,
    BossCoin = 3,
    BossKey = 4,
    BossBall = 5,
};
