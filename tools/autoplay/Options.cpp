/*
 * Turns the command line arguments into an Options value and holds the help text. ParseOptions
 * walks the arguments once, left to right, writing over the defaults, so a repeated option keeps
 * its last value. Numbers and level lists go through two local helpers; a bad argument leaves by a
 * UsageError, so the caller gets a complete Options or none.
 */
#include "autoplay/Options.h"

#include <charconv>

namespace autoplay {

namespace {
// The whole text must be one number. from_chars stops at the first character that doesn't fit, so
// "12x" fails the comparison with the end, while an empty text or a value too large for T sets
// `ec`. A leading '+' or space is refused, and so is '-' for an unsigned T.
template <class T>
T Number(const std::string& option, const std::string& text, T min) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min)
        throw UsageError(option + ": not a number of at least " + std::to_string(min) + ": '" + text + "'");
    return value;
}

/// "5", "1-60" or "1,4,9-12".
std::vector<int> Levels(const std::string& text) {
    std::vector<int> levels;
    std::size_t at = 0;
    // With `<=` an empty text, or the nothing after a trailing comma, still gets a round: its part
    // is empty, so Number throws. For "5," the second round starts at 2, the size of the text.
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string part = text.substr(at, comma - at);
        // A leading dash makes a range with an empty start, so "-5" is refused too.
        const std::size_t dash = part.find('-');
        if (dash == std::string::npos) {
            levels.push_back(Number<int>("--levels", part, 1));
        } else {
            const int from = Number<int>("--levels", part.substr(0, dash), 1);
            const int to = Number<int>("--levels", part.substr(dash + 1), 1);
            if (to < from)
                throw UsageError("--levels: a range runs upward: '" + part + "'");
            // Both ends count, and repeats are kept: "1,1-2" gives 1, 1, 2.
            for (int level = from; level <= to; ++level)
                levels.push_back(level);
        }
        at = comma + 1;
    }
    return levels;
}
}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` onto the value so that the loop doesn't read it as an option; call it once an
        // option. The next argument is taken even if it starts with dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--levels")
            options.levels = Levels(value());
        else if (arg == "--seeds")
            options.seeds = Number<int>(arg, value(), 1);
        else if (arg == "--first-seed")
            options.firstSeed = Number<std::uint32_t>(arg, value(), 0);
        else if (arg == "--player") {
            const std::string& name = value();
            const std::optional<PlayerKind> kind = ParsePlayer(name);
            if (!kind)
                throw UsageError("--player: careful, random or monkey, not '" + name + "'");
            options.player = *kind;
        } else if (arg == "--jobs")
            options.jobs = Number<int>(arg, value(), 1);
        else if (arg == "--json")
            options.json = true;
        else if (arg == "--frames")
            options.frames = Number<long long>(arg, value(), 1);
        else if (arg == "--seed")
            options.seed = Number<std::uint32_t>(arg, value(), 0);
        else if (arg == "--help" || arg == "-h")
            options.help = true;
        else
            throw UsageError("unknown option '" + arg + "' (try --help)");
    }
    return options;
}

// Defaults and player names are spelled out by hand here, so a change to Options or ParsePlayer
// needs one here too.
std::string UsageText() {
    return "Usage: gorpy-autoplay [--levels LIST] [--seeds N] [--first-seed S] [--player careful|random]\n"
           "                      [--jobs N] [--json]\n"
           "       gorpy-autoplay --player monkey [--frames N] [--seed S]\n"
           "\n"
           "Plays the game's levels in its real scenes, without a window, by touches alone, and\n"
           "prints how each level went. Each level is played once a seed, from a fresh save in\n"
           "which the levels before it are cleared; no items are used and every revive is refused.\n"
           "\n"
           "  --levels LIST   levels to play, as 5, 1-60 or 1,4,9-12 (default: every level)\n"
           "  --seeds N       runs a level (default 1), with the seeds S, S+1, ...\n"
           "  --first-seed S  the first seed (default 0)\n"
           "  --player P      careful: aims for merges and missions; random: any direction;\n"
           "                  monkey: random touches, keys and events across every screen\n"
           "  --jobs N        runs at once, each in a process of its own (default: one a core)\n"
           "  --json          one line a run instead of the table\n"
           "  --frames N      the monkey's length (default 100000)\n"
           "  --seed S        the monkey's seed (default 0)\n"
           "\n"
           "Exits with 1 when a run is stuck or crashes, or the game logs an error; 2 for a bad\n"
           "command line.\n";
}

}  // namespace autoplay
