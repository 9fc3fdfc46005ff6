#pragma once

#include <cstdint>

#include "game/data/ProductInfo.h"

/// Which aim guide the screen shows.
enum class ShootGuideType : std::int32_t { None = 0, Unit = 1, Bomb = 2, Missile = 3 };

/// When the play field applies its force: every frame or every physics step.
enum class EffectorUpdateMode : std::int32_t { Frame = 0, PhysicsStep = 1 };

/// Whether a piece feels only the nearest of several force sources, or all that reach it.
enum class EffectorApplyMode : std::int32_t { Closest = 0, All = 1 };

/// The particle effects of the board.
enum class VfxParticleType : std::int32_t {
    BallExplode = 0,
    CoinExplode = 1,
    KeyExplode = 2,
    BombExplode = 3,
    StoneExplode = 4,
    MinionExplode = 5,
    BossHit = 6,
    BossExplode = 7,
    AnchorExplode = 8,
    IceExplode = 9,
    ShootBombExplode = 10,
};

/// The flying effects of the board.
enum class VfxProjectileType : std::int32_t { Missile = 0, Key = 1, Ball = 2, BossNormal = 3, BossBig = 4 };

/// The camera shake presets of the play field.
enum class ShakeEffectType : std::int32_t { BossHit = 0, BossDie = 1, ItemBomb = 2, ItemMissile = 3 };

/// The blast presets of the play field.
enum class ExplosionEffectType : std::int32_t { Bomb = 0, Level = 1 };
