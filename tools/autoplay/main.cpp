// The automatic player: plays levels in the game's real scenes without a window, by touches
// alone, each run in a process of its own, and reports how they went.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "autoplay/Children.h"
#include "autoplay/LevelRun.h"
#include "autoplay/Monkey.h"
#include "autoplay/Options.h"
#include "autoplay/Report.h"
#include "game/data/LevelTable.h"
#include "platform/DataFolder.h"

namespace {

using namespace autoplay;

// Lists the level numbers in the order of the table. A table that cannot be opened throws, which
// main reports and turns into exit code 1.
std::vector<int> TableLevels(const std::filesystem::path& content) {
    std::ifstream file(content / "GameTable.bytes", std::ios::binary);
    if (!file)
        throw std::runtime_error("no level table at " + (content / "GameTable.bytes").string());
    LevelTable table(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
    std::vector<int> levels;
    for (int j = 0; j < table.levelTotal(); ++j)
        levels.push_back(table.LevelNumberAt(j));
    return levels;
}

// Plans one run for each pair of level and seed, plays them through RunInChildren and prints the
// outcome. Answers 0 when no run went wrong, 1 when at least one did, and 2 when a requested level
// is not in the table; that check comes before the first run starts.
int PlayLevels(const Options& options, const RunPlace& place) {
    const std::vector<int> known = TableLevels(place.content);
    std::vector<int> levels = options.levels.empty() ? known : options.levels;
    for (int level : levels)
        if (std::find(known.begin(), known.end(), level) == known.end()) {
            std::fprintf(stderr, "gorpy-autoplay: the level table has no level %d (it has %zu levels)\n", level,
                         known.size());
            return 2;
        }
    struct Planned {
        int level;
        std::uint32_t seed;
    };
    std::vector<Planned> plan;
    // Levels 3 and 5 with first seed 10 and two seeds give (3, 10), (3, 11), (5, 10), (5, 11). The
    // index into this plan identifies a run from here on, in both callbacks and in results.
    for (int level : levels)
        for (int s = 0; s < options.seeds; ++s)
            plan.push_back({level, options.firstSeed + static_cast<std::uint32_t>(s)});

    // hardware_concurrency may answer 0 when the number of cores is unknown, so at least one job
    // is kept.
    const int jobs =
        options.jobs > 0 ? options.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // On a terminal one progress line is rewritten in place with a carriage return; in a log that
    // would be unreadable, so there a line is written after each 20 runs and at the end.
    const bool live = isatty(STDERR_FILENO);
    std::vector<RunResult> results(plan.size());
    int finished = 0;
    RunInChildren(
        jobs, static_cast<int>(plan.size()),
        [&](int i) {
            // The result leaves the child process as JSON text, since the parent does not share
            // its memory; the next callback turns it back into a RunResult.
            return PlayLevel(place, plan[static_cast<std::size_t>(i)].level, plan[static_cast<std::size_t>(i)].seed,
                             options.player)
                .ToJson();
        },
        [&](int i, std::optional<std::string> line, const std::string& why) {
            const Planned& p = plan[static_cast<std::size_t>(i)];
            RunResult r;
            if (line) {
                // A line that does not parse is recorded as a crash of this one run, with level
                // and seed taken from the plan, so the other runs still get reported.
                try {
                    r = RunResult::FromJson(*line);
                } catch (const std::exception& e) {
                    r = RunResult{.level = p.level, .seed = p.seed, .outcome = "crash", .error = e.what()};
                }
            } else {
                r = RunResult{.level = p.level, .seed = p.seed, .outcome = "crash", .error = why};
            }
            // Stored by plan index, so the report keeps the order of the plan whichever run ends
            // first.
            results[static_cast<std::size_t>(i)] = r;
            ++finished;
            if (WentWrong(r))
                std::fprintf(stderr, "%slevel %d seed %u: %s%s%s\n", live ? "\r" : "", r.level, r.seed,
                             r.outcome.c_str(), r.error.empty() ? "" : ": ", r.error.c_str());
            if (live)
                std::fprintf(stderr, "\r%d of %zu runs", finished, plan.size());
            else if (finished % 20 == 0 || finished == static_cast<int>(plan.size()))
                std::fprintf(stderr, "%d of %zu runs\n", finished, plan.size());
            std::fflush(stderr);
        });
    if (live)
        std::fprintf(stderr, "\n");

    bool wrong = false;
    for (const RunResult& r : results)
        wrong = wrong || WentWrong(r);
    // Results go to stdout while progress and errors go to stderr, so the JSON lines can be piped
    // on their own.
    if (options.json) {
        for (const RunResult& r : results)
            std::printf("%s\n", r.ToJson().c_str());
    } else {
        std::fputs(Table(results).c_str(), stdout);
    }
    return wrong ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        // Skips the program's name. A usage error exits with 2, like an unknown level; failures
        // while playing exit with 1.
        options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::fprintf(stderr, "gorpy-autoplay: %s\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    const RunPlace place{platform::PackagedFolder()};
    try {
        if (options.player == PlayerKind::Monkey)
            return RunMonkey(place, options.frames, options.seed);
        return PlayLevels(options, place);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gorpy-autoplay: %s\n", e.what());
        return 1;
    }
}
