#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

/// What the command line asked for.
struct Options {
    std::optional<std::filesystem::path> dataDir;
    int width = 540;
    int height = 960;
    std::optional<std::uint32_t> seed;
    bool verbose = false;
    bool help = false;
    bool version = false;
};

/// A command line that makes no sense; `what()` is the one line to print before exiting.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the options; throws `UsageError` for an unknown option or a bad value.
Options ParseCommandLine(const std::vector<std::string>& args);
/// The text that `--help` prints.
std::string UsageText();
std::string VersionText();

}  // namespace app
