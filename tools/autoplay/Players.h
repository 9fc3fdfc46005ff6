#pragma once

#include <optional>
#include <random>
#include <string_view>

#include "autoplay/Sight.h"

namespace autoplay {

/// How a player picks shots.
enum class PlayerKind { Careful, Random, Monkey };

std::optional<PlayerKind> ParsePlayer(std::string_view name);
std::string_view PlayerName(PlayerKind kind);

/// One decision: where to shoot, and whether to swap the two balls first.
struct Aim {
    /// Counter-clockwise from the field's +x axis, as seen from the centre: the shot flies from
    /// the wheel at this angle toward the centre.
    float degrees = 0;
    bool swapFirst = false;
};

/// What a shot at `degrees` is worth to a careful player, for the piece `kind` of `grade`: the
/// first thing in its way decides, judged by the missions. Higher is better; 0 does nothing.
float ShotValue(const Sight& sight, UnitType kind, int grade, float degrees);

/// The careful player: looks along the wheel for the shot that merges the most and serves the
/// missions, aims at the middle of the widest good opening, may swap in the next ball when it
/// does better, and misses the exact angle by a little, as a hand does.
Aim CarefulAim(const Sight& sight, std::mt19937& chance);
/// A direction at random.
Aim RandomAim(std::mt19937& chance);

}  // namespace autoplay
