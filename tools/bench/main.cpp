// gorpy-bench: plays a board of 70 pieces with merges and explosions in the real game scene and
// prints each figure of speed and memory beside its floor, the same work with nothing of the game
// around it, measured in the same run.
//
//   gorpy-bench [--quick]
//
// The drawn figures need a display (the software rasteriser of a virtual one gives figures that
// compare between machines); without one they are left out. Each measurement runs in a process of
// its own, so that start-up and peak memory are those of a fresh program. --quick plays a short
// session, for a check that the benchmark still runs; its figures are rough. The exit status is a
// failure only when a run broke (a crash, a logged error, a board that never came up), never
// because a figure is slow.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Allocations.h"
#include "BenchGame.h"
#include "Floors.h"
#include "Report.h"
#include "engine/core/Engine.h"

extern char** environ;

namespace {

struct Sizes {
    int shots = 16;         // shots of a play session
    int solverSteps = 600;  // bare solver steps timed
    int bareFrames = 600;
    int sceneChanges = 100;
};

using Figures = std::map<std::string, double>;

/// Waits for the board of the game scene to come up and settle; false when it never did.
bool Settle(BenchGame& game) {
    if (!game.WaitFor([&] { return game.CanShoot(); }, 30)) {
        std::fputs("gorpy-bench: the game scene never took a shot\n", stderr);
        return false;
    }
    game.Frames(180);  // let the board come to rest
    return true;
}

/// Plays `shots` shots, each at a ball of the grade in hand when there is one.
void Play(BenchGame& game, int shots) {
    for (int i = 0; i < shots; ++i) {
        if (!game.WaitFor([&] { return game.CanShoot(); }, 20))
            return;
        const std::optional<glm::vec3> target = game.Target();
        game.Shoot(target ? *target : glm::vec3(0.3f, -1, 0));
    }
    game.WaitFor([&] { return game.CanShoot(); }, 20);
}

int Finish(BenchGame& game) {
    if (game.errorLogged()) {
        std::fprintf(stderr, "gorpy-bench: the game logged an error: %s\n", game.firstError().c_str());
        return 1;
    }
    return 0;
}

/// Without a window: the frame, its floor, and the allocations of aiming at a resting board.
int Simulate(const Sizes& sizes) {
    BenchGame game(false, true);
    if (!Settle(game))
        return 1;
    Report::Figure("pieces", game.Pieces());

    const std::vector<std::int64_t> solver = Floors::SolverSteps(sizes.solverSteps);
    Report::Figure("solver_ns", Report::Median(solver));

    // Aiming: the finger held on the field and moved a little every frame.
    const glm::vec3 target = game.Target().value_or(glm::vec3(0.3f, -1, 0));
    game.AimStart(target);
    std::uint64_t most = 0;
    for (int i = 0; i < 90; ++i) {
        game.AimMove(target, 0.2f + 0.6f * static_cast<float>(i % 30) / 30.0f);
        const std::uint64_t before = Allocations::count();
        game.Frame();
        const std::uint64_t made = Allocations::count() - before;
        if (i >= 30 && made > most)  // the first frames of a drag may set up what it keeps
            most = made;
    }
    game.AimRelease(target);
    Report::Figure("aim_allocations", static_cast<double>(most));

    game.recording = true;
    Play(game, sizes.shots);
    game.recording = false;
    Report::Figure("frame_ns", Report::Median(game.frameTimes));
    Report::Figure("frame_p99_ns", Report::Percentile(game.frameTimes, 0.99));
    Report::Figure("frames", static_cast<double>(game.frameTimes.size()));
    Report::Figure("pieces_after", game.Pieces());
    return Finish(game);
}

/// With a window: the whole frame, the draw calls and the peak memory of play.
int PlayDrawn(const Sizes& sizes) {
    BenchGame game(true, true);
    if (!Settle(game))
        return 1;
    game.recording = true;
    Play(game, sizes.shots);
    game.recording = false;
    Report::Figure("frame_ns", Report::Median(game.frameTimes));
    double calls = 0;
    for (std::int64_t c : game.drawCalls)
        calls = std::max(calls, static_cast<double>(c));
    Report::Figure("draw_calls", calls);
    Report::Figure("draw_calls_median", Report::Median(game.drawCalls));
    Report::Figure("peak_kib", Report::PeakKib());
    return Finish(game);
}

/// The game as the program starts it, up to its first picture.
int Start() {
    BenchGame game(true, false);
    game.Frame();
    Report::Figure("first", Report::Now());
    Report::Figure("peak_kib", Report::PeakKib());
    return Finish(game);
}

/// Scene after scene: the title and the game, in turn. The heap is read after each change.
int Scenes(const Sizes& sizes) {
    BenchGame game(false, false);
    game.Frames(30);
    const int early = std::max(1, sizes.sceneChanges / 10);
    for (int i = 1; i <= sizes.sceneChanges; ++i) {
        game.engine().LoadScene(i % 2 ? "Title" : "Game");
        game.Frames(40);
        if (i == early) {
            Report::Figure("heap_early", static_cast<double>(Allocations::liveBytes()));
            Report::Figure("rss_early_kib", Report::ResidentKib());
        }
    }
    Report::Figure("heap_late", static_cast<double>(Allocations::liveBytes()));
    Report::Figure("rss_late_kib", Report::ResidentKib());
    Report::Figure("early", early);
    return Finish(game);
}

int Child(const std::string& mode, const Sizes& sizes) {
    try {
        if (mode == "sim")
            return Simulate(sizes);
        if (mode == "play")
            return PlayDrawn(sizes);
        if (mode == "start")
            return Start();
        if (mode == "bare")
            return Floors::BareLoop(sizes.bareFrames);
        if (mode == "scenes")
            return Scenes(sizes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gorpy-bench: %s: %s\n", mode.c_str(), e.what());
        return 1;
    }
    std::fprintf(stderr, "gorpy-bench: no child mode %s\n", mode.c_str());
    return 2;
}

/// Runs this program again as a child of the given mode; its figures, with "spawned" set to the
/// moment just before it was started. None when it failed.
std::optional<Figures> RunChild(const std::string& mode, bool quick) {
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    std::vector<std::string> args = {"/proc/self/exe", "--child", mode};
    if (quick)
        args.push_back("--quick");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const double spawned = static_cast<double>(Report::Now());
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "gorpy-bench: the %s run failed\n", mode.c_str());
        return std::nullopt;
    }
    Figures figures;
    std::istringstream lines(text);
    std::string name;
    double value = 0;
    while (lines >> name >> value)
        figures[name] = value;
    figures["spawned"] = spawned;
    return figures;
}

void Row(const char* figure, const std::string& measured, const std::string& floor, const std::string& ratio,
         const char* goal) {
    std::printf("%-40s %14s %14s %10s   %s\n", figure, measured.c_str(), floor.c_str(), ratio.c_str(), goal);
}

std::string Fixed(double value, const char* unit, int decimals = 1) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit);
    return text;
}

std::string Times(double a, double b) {
    return b > 0 ? Fixed(a / b, "x", 2) : "-";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    Sizes sizes;
    bool quick = false;
    std::optional<std::string> child;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--quick")
            quick = true;
        else if (args[i] == "--child" && i + 1 < args.size())
            child = args[++i];
        else {
            std::fputs("usage: gorpy-bench [--quick]\n", stderr);
            return 2;
        }
    }
    if (quick)
        sizes = Sizes{.shots = 2, .solverSteps = 60, .bareFrames = 30, .sceneChanges = 6};
    if (child)
        return Child(*child, sizes);

    bool broken = false;
    auto run = [&](const char* mode) {
        std::optional<Figures> f = RunChild(mode, quick);
        broken |= !f;
        return f.value_or(Figures{});
    };
    const bool display = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
    Figures sim = run("sim");
    Figures bare, start, play;
    if (display) {
        bare = run("bare");
        start = run("start");
        play = run("play");
    }
    Figures scenes = run("scenes");

    const double us = 1e-3, ms = 1e-6;
    std::printf("gorpy-bench%s: a board of %.0f pieces (%.0f after %d shots), %.0f frames timed\n\n",
                quick ? " --quick" : "", sim["pieces"], sim["pieces_after"], sizes.shots, sim["frames"]);
    Row("figure", "measured", "floor", "ratio", "to reach");
    Row("frame without drawing, median", Fixed(sim["frame_ns"] * us, "us"), Fixed(sim["solver_ns"] * us, "us"),
        Times(sim["frame_ns"], sim["solver_ns"]), "<= 5x (floor: a bare solver step of the board)");
    Row("frame without drawing, 99th percentile", Fixed(sim["frame_p99_ns"] * ms, "ms", 2), "", "", "< 2 ms");
    if (display) {
        Row("whole frame at 540x960, median", Fixed(play["frame_ns"] * ms, "ms", 2),
            Fixed(bare["frame_ns"] * ms, "ms", 2), Times(play["frame_ns"], bare["frame_ns"]),
            "<= 3x (floor: one full-window textured quad)");
        const double gameStart = start["first"] - start["spawned"], bareStart = bare["first"] - bare["spawned"];
        Row("start to the first picture", Fixed(gameStart * ms, "ms", 0), Fixed(bareStart * ms, "ms", 0),
            Times(gameStart, bareStart), "<= 2x");
        const double extra = (play["peak_kib"] - bare["peak_kib"]) / 1024;
        Row("peak memory in play", Fixed(play["peak_kib"] / 1024, "MiB"), Fixed(bare["peak_kib"] / 1024, "MiB"),
            Fixed(extra, "MiB more"), "<= +40 MiB");
        Row("draw calls in play, most in a frame", Fixed(play["draw_calls"], "", 0), "",
            "median " + Fixed(play["draw_calls_median"], "", 0), "<= 12");
    } else {
        std::printf("(no display: the drawn figures are left out)\n");
    }
    Row("heap allocations, a frame of aiming", Fixed(sim["aim_allocations"], "", 0), "", "", "0");
    const double growth = (scenes["heap_late"] - scenes["heap_early"]) / 1024;
    Row("heap over scene changes", Fixed(scenes["heap_late"] / 1048576, "MiB"),
        Fixed(scenes["heap_early"] / 1048576, "MiB"), Fixed(growth, "KiB more"),
        "flat (floor: the heap after the first tenth)");
    Row("resident memory over scene changes", Fixed(scenes["rss_late_kib"] / 1024, "MiB"),
        Fixed(scenes["rss_early_kib"] / 1024, "MiB"), Times(scenes["rss_late_kib"], scenes["rss_early_kib"]), "flat");
    if (broken) {
        std::fputs("gorpy-bench: a run broke\n", stderr);
        return 1;
    }
    return 0;
}
