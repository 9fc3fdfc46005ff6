/*
 * Sums up finished runs as text and decides which of them count as failures. Table makes one pass
 * that feeds each run to the Tally of its level and to a grand total, then prints rows, summary,
 * bands and the runs that went wrong. An empty set still gives a heading and a summary, because
 * the means guard against dividing by zero.
 */
#include "autoplay/Report.h"

#include <map>

#include <fmt/format.h>

namespace autoplay {

bool WentWrong(const RunResult& run) {
    return !run.error.empty() || (run.outcome != "clear" && run.outcome != "fail");
}

namespace {
struct Tally {
    int runs = 0;
    int clears = 0;
    int fails = 0;
    int stuck = 0;
    int other = 0;
    long long stars = 0;
    long long shots = 0;
    int threeStars = 0;

    void Add(const RunResult& r) {
        ++runs;
        shots += r.shots;
        if (r.outcome == "clear") {
            ++clears;
            stars += r.stars;
            threeStars += r.stars >= 3 ? 1 : 0;
        } else if (r.outcome == "fail") {
            ++fails;
        } else if (r.outcome == "stuck") {
            ++stuck;
        } else {
            ++other;
        }
    }
    double rate() const { return runs ? 100.0 * clears / runs : 0; }
    std::string meanStars() const { return clears ? fmt::format("{:.2f}", double(stars) / clears) : "-"; }
    double meanShots() const { return runs ? double(shots) / runs : 0; }
};
}  // namespace

std::string Table(const std::vector<RunResult>& runs) {
    // The map sorts by level, so rows ascend whatever the order of the runs.
    std::map<int, Tally> levels;
    Tally all;
    for (const RunResult& r : runs) {
        levels[r.level].Add(r);
        all.Add(r);
    }
    std::string out = fmt::format("{:>5} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6}\n", "level", "clears", "fails", "stuck",
                                  "rate%", "stars", "shots");
    int levelsWithThree = 0;
    for (const auto& [level, t] : levels) {
        // The stuck column also holds the other outcomes; the summary lists those apart, as
        // crashed.
        out += fmt::format("{:>5} {:>6} {:>6} {:>6} {:>6.1f} {:>6} {:>6.1f}\n", level, t.clears, t.fails,
                           t.stuck + t.other, t.rate(), t.meanStars(), t.meanShots());
        levelsWithThree += t.threeStars > 0 ? 1 : 0;
    }
    out += fmt::format("\n{} runs on {} levels: {} clears, {} fails, {} stuck, {} crashed; clear rate {:.1f}%\n",
                       all.runs, levels.size(), all.clears, all.fails, all.stuck, all.other, all.rate());
    out += fmt::format("mean stars of the clears {}; three stars reached on {} of {} levels; mean shots {:.1f}\n",
                       all.meanStars(), levelsWithThree, levels.size(), all.meanShots());
    // Bands of twenty levels, to compare the start of the game with its end.
    if (levels.size() > 20) {
        std::map<int, Tally> bands;
        // Level 20 falls in band 0 and level 21 in band 1, printed as 21-40. Bands without runs
        // don't appear.
        for (const RunResult& r : runs)
            bands[(r.level - 1) / 20].Add(r);
        for (const auto& [band, t] : bands)
            out += fmt::format("levels {:>2}-{:<2}: clear rate {:5.1f}%, mean stars {}\n", band * 20 + 1,
                               band * 20 + 20, t.rate(), t.meanStars());
    }
    // A cleared run is listed too if it carries an error.
    for (const RunResult& r : runs)
        if (WentWrong(r))
            out += fmt::format("level {} seed {}: {}{}{}\n", r.level, r.seed, r.outcome, r.error.empty() ? "" : ": ",
                               r.error);
    return out;
}

}  // namespace autoplay
