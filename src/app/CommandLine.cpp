/*
 * Turns the process's arguments into an Options record in one pass from left to right, and holds
 * the help and version texts. Parsing prints nothing and does not exit: a bad argument raises
 * UsageError, while --help and --version just set a flag for the caller to act on. A value option
 * given twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <charconv>

#include <fmt/format.h>

namespace app {
namespace {

// T sets the accepted range: with std::uint32_t, both '-1' and '4294967296' end in the UsageError.
template <class T>
T Number(const std::string& option, const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so '12ab' gives 12 with no error
    // code; comparing end with the end of the text rejects it.
    if (ec != std::errc() || end != text.data() + text.size())
        throw UsageError(fmt::format("{} expects a whole number, not '{}'", option, text));
    return value;
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first '=', so a value may itself contain one: '--data-dir=a=b' gives
        // 'a=b'.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Moves i past the argument it takes, so that the loop does not go on to read the value as
        // an option.
        auto next = [&]() -> std::string {
            if (inlineValue)
                return value;
            if (i + 1 >= args.size())
                throw UsageError(fmt::format("{} needs a value", arg));
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--data-dir") {
            const std::string dir = next();
            if (dir.empty())
                throw UsageError("--data-dir needs a folder");
            o.dataDir = dir;
        } else if (arg == "--seed") {
            o.seed = Number<std::uint32_t>(arg, next());
        } else if (arg == "--size") {
            const std::string size = next();
            const auto x = size.find('x');
            if (x == std::string::npos)
                throw UsageError(fmt::format("--size expects WIDTHxHEIGHT, not '{}'", size));
            // '540x960' splits into 540 and 960; '540x' and '540x9x' already fail in Number,
            // before the range test.
            o.width = Number<int>(arg, size.substr(0, x));
            o.height = Number<int>(arg, size.substr(x + 1));
            if (o.width < 120 || o.height < 200 || o.width > 8192 || o.height > 8192)
                throw UsageError(fmt::format("--size {} is out of range (120x200 to 8192x8192)", size));
        } else {
            throw UsageError(fmt::format("unknown option '{}' (try --help)", args[i]));
        }
    }
    return o;
}

std::string UsageText() {
    return "Usage: gorpy [options]\n"
           "\n"
           "A puzzle-shooter: drag to turn the wheel, release to shoot, join three of a kind.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR   where the game keeps its saved state (default $XDG_DATA_HOME/gorpy)\n"
           "  --size WxH       window size in points (default 540x960)\n"
           "  --seed N         start the random generator from N, for a repeatable game\n"
           "  --verbose        also log information lines\n"
           "  --help           show this text\n"
           "  --version        show the version\n"
           "\n"
           "Environment: GORPY_ONLINE=0 or 1 overrides network reachability.\n";
}

std::string VersionText() {
    return "gorpy 0.1.0";
}

}  // namespace app
