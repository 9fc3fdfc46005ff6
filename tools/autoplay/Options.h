#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "autoplay/Players.h"

namespace autoplay {

/// What the command line asked for.
struct Options {
    /// Empty: every level of the table.
    std::vector<int> levels;
    int seeds = 1;
    std::uint32_t firstSeed = 0;
    PlayerKind player = PlayerKind::Careful;
    /// 0: one a core.
    int jobs = 0;
    bool json = false;
    /// The monkey's length and seed.
    long long frames = 100000;
    std::uint32_t seed = 0;
    bool help = false;
};

/// A command line that makes no sense; `what()` is the line to print.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the options; throws `UsageError` for an unknown option or a bad value.
Options ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace autoplay
