#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "autoplay/Players.h"

namespace autoplay {

/// How one run of a level ended.
struct RunResult {
    int level = 0;
    std::uint32_t seed = 0;
    /// "clear", "fail" or "stuck"; "crash" when the run ended in an exception or a signal.
    std::string outcome;
    int shots = 0;
    int score = 0;
    /// Stars of a clear; 0 otherwise.
    int stars = 0;
    /// The first error that the game logged, or what ended the run; empty when none.
    std::string error;

    /// One line of JSON, without its end of line.
    std::string ToJson() const;
    /// Reads a line of `ToJson`; throws `std::runtime_error` for anything else.
    static RunResult FromJson(const std::string& line);
};

/// Where a run's game finds its content and level table.
struct RunPlace {
    std::filesystem::path content;
};

/// Two independent streams from one seed: the game's generator and the player's own choices.
std::uint32_t GameSeed(int level, std::uint32_t seed);
std::uint32_t PlayerSeed(int level, std::uint32_t seed);

/// Plays `level` once, from a fresh data folder in which the levels before it are cleared: the
/// game scene opens on the level's start panel, the player shoots by dragging until the result,
/// refusing the revive offer. Game time only; nothing is drawn. Must run in a process of its own
/// (the game keeps process-wide state).
RunResult PlayLevel(const RunPlace& place, int level, std::uint32_t seed, PlayerKind player);

}  // namespace autoplay
