#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "game/data/UnitTypes.h"

namespace harness {
class HeadlessGame;
}

namespace autoplay {

/// A piece on the board as the screen shows it.
struct SeenPiece {
    glm::vec2 pos{0};
    float radius = 0.5f;
    UnitType kind = UnitType::Ball;
    /// 1 to 7 for balls.
    int grade = 0;
    /// Ice, anchor or attack mark, or none.
    UnitBehaviorType marker = UnitBehaviorType::None;
    /// Still growing in: in the way, but it joins nothing yet.
    bool growing = false;
};

/// The boss in the middle of the field, with its life bar.
struct SeenBoss {
    glm::vec2 pos{0};
    float radius = 1;
    /// Its shield is down: shots and attack marks hurt it.
    bool attackable = false;
    int life = 0;
};

/// Everything a player can read off the screen during play, and nothing more: the pieces with
/// their kinds, grades and markers, the boss, the piece on the wheel and the next one, the shots
/// left and the missions of the stage. The distances are those a player learns by looking: how
/// close balls must be to link, and how far a blast reaches.
struct Sight {
    std::vector<SeenPiece> pieces;
    std::optional<SeenBoss> boss;
    UnitType current = UnitType::Ball;
    int currentGrade = 0;
    float currentRadius = 0.5f;
    /// The next ball, when the screen shows one.
    std::optional<int> nextGrade;
    /// -1 when the level has no limit.
    int shotsLeft = -1;
    /// What the stage's missions still ask for, as the mission display counts it down.
    bool wantsBoss = false;
    bool wantsKeys = false;
    /// Per grade 1 to 7 (index 0 unused): balls of that grade still asked for.
    std::array<int, 8> wantsBalls{};
    /// Where the wheel carries the shooting point: the distance from the centre.
    float wheelRadius = 10;
    float linkReach = 1;
    float bombReach = 2;
    float blastReach = 1;
};

/// Reads the screen of the running level; none while no piece waits on the wheel.
std::optional<Sight> Look(harness::HeadlessGame& game);

}  // namespace autoplay
