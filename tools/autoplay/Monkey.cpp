/*
 * Plays the whole program with random input and reports the first thing that goes wrong. RunMonkey
 * starts the program again and again in a child process, on one data folder, until the frames are
 * used up or a start fails. In the child, Life alternates a random action with a check of errors,
 * balances, the input blocker and signs of change. Its result travels back as one tab-separated
 * line, while a shared Progress tells the parent the frame even when the child dies. The same seed
 * gives the same seeds to all starts.
 */
#include "autoplay/Monkey.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sys/mman.h>

#include "autoplay/Children.h"
#include "autoplay/Scratch.h"
#include "engine/core/Object.h"
#include "engine/graphics/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Root.h"
#include "game/data/GameData.h"
#include "game/field/GameModel.h"
#include "game/field/VUnit.h"
#include "game/screens/ingame/PanelGame.h"
#include "harness/HeadlessGame.h"
#include "platform/ads/LocalAdNetwork.h"
#include "ui/panels/LoadingControllerBase.h"
#include "ui/panels/TranstionControllerBase.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

namespace autoplay {

namespace {

/// Seconds of game time that the input blocker may stay up, with no scene change under way,
/// before the screen counts as one that the player cannot leave.
constexpr double blockerLimit = 60;
/// Seconds of game time in which random touches and back keys must change something on screen.
constexpr double stillLimit = 180;

/// Where a child tells its parent how far it got, so that a crash still names its frame.
struct Progress {
    // Written by the child after each action; the parent reads it once the child has ended without
    // a line.
    long long frame = 0;
};

/// One start of the program, from the splash until it quits or the frames run out.
class Life {
public:
    // The frame range is counted over all starts of the program, while game.frames begins anew
    // with each one.
    Life(harness::HeadlessGame& game, std::uint32_t seed, long long firstFrame, long long lastFrame, Progress& progress)
        : game(game), chance(seed), first(firstFrame), last(lastFrame), progress(progress) {}

    /// Plays; returns the failure, or none when the program quit or the frames ran out.
    std::optional<std::string> Play() {
        game.engine.LoadSceneNow("Splash");
        game.Frames(2);
        // The timers start after the scene is loaded, so that loading doesn't count as standing
        // still.
        lastChange = blockerSince = PlayedSeconds();
        // The limit is looked at between actions, so the last one may run past it: 90 idle frames
        // begun one frame before the end overshoot by 89.
        while (!game.engine.quitRequested() && frame() < last) {
            Act();
            // Set after the action, so a crash inside one is reported with the frame where the
            // action before it ended.
            progress.frame = frame();
            if (std::optional<std::string> failure = Check()) {
                std::string text = *failure + "; the last actions:";
                for (const std::string& r : recent)
                    text += " | " + r;
                return text;
            }
        }
        return std::nullopt;
    }

    // A start that began at frame 5000 and has run 120 frames is at 5120.
    long long frame() const { return first + game.frames; }
    /// The screens met, as "scene/panel in front".
    const std::set<std::string>& screens() const { return met; }

private:
    /// Seconds of frames run: time spent minimised does not count.
    double PlayedSeconds() const { return static_cast<double>(game.frames) / 60.0; }
    // Both ends are included, so Roll(0, 3) == 0 holds one time in four.
    int Roll(int min, int max) { return std::uniform_int_distribution<int>(min, max)(chance); }
    float Real(float min, float max) { return std::uniform_real_distribution<float>(min, max)(chance); }
    glm::vec2 AnyPoint() {
        return {Real(0, static_cast<float>(engine::Screen::width())),
                Real(0, static_cast<float>(engine::Screen::height()))};
    }

    // Out of 1000: 300 button taps, 130 taps anywhere, 220 drags, 50 back keys, 15 each for a
    // pause, a date change and the network, 25 for the ads, and 230 waits of up to 90 frames. The
    // ranges follow on from one another, so moving one bound changes two shares.
    void Act() {
        const int pick = Roll(0, 999);
        // Taken before the action, so the log names the frame where it began; the scene and panel
        // logged below are those after it.
        const long long at = frame();
        std::string what;
        if (pick < 300) {
            what = TapButton();
        } else if (pick < 430) {
            const glm::vec2 p = AnyPoint();
            game.TapAt(p);
            what = fmt::format("tap at {:.0f},{:.0f}", p.x, p.y);
        } else if (pick < 650) {
            what = Drag();
        } else if (pick < 700) {
            game.Back();
            what = "back key";
        } else if (pick < 715) {
            what = PauseAndResume();
        } else if (pick < 730) {
            what = ChangeDay();
        } else if (pick < 745) {
            const bool online = Roll(0, 2) != 0;
            // Changes the environment of this child alone; the next start gets the parent's again.
            setenv("GORPY_ONLINE", online ? "1" : "0", 1);
            what = online ? "network on" : "network off";
        } else if (pick < 770) {
            what = ScriptAds();
        } else {
            game.Frames(Roll(1, 90));
            // Waits are not logged, which leaves the 20 places to real actions.
            return;
        }
        recent.push_back(fmt::format("{}: {} [{}]", at, what, game.scene().key() + "/" + game.TopType()));
        if (recent.size() > 20)
            recent.erase(recent.begin());
    }

    /// A tap on one of the buttons on screen.
    std::string TapButton() {
        std::vector<engine::widgets::Button*> buttons;
        game.scene().CollectComponents(buttons, false);
        // Drops buttons that are inactive or have no Root above them, as a tap needs a place on
        // screen.
        std::erase_if(buttons, [](engine::widgets::Button* b) {
            return !b->object().activeInHierarchy() || !engine::widgets::Root::For(b->object());
        });
        if (buttons.empty()) {
            game.Frames(1);
            return "no button to tap";
        }
        engine::Object& button =
            buttons[static_cast<std::size_t>(Roll(0, static_cast<int>(buttons.size()) - 1))]->object();
        // The path is built before the tap, since the tap may close the panel and destroy the
        // button.
        const std::string name = PathOf(button);
        game.Tap(button);
        return "tap on " + name;
    }

    // Walks up to the topmost object and puts each name in front, so a button Close in Window
    // reads "Window/Close".
    static std::string PathOf(const engine::Object& object) {
        std::string path = object.name();
        for (const engine::Object* p = object.parent(); p; p = p->parent())
            path = p->name() + "/" + path;
        return path;
    }

    /// A drag from one point to another, sometimes let go at once, sometimes held.
    std::string Drag() {
        const glm::vec2 from = AnyPoint();
        const glm::vec2 to = AnyPoint();
        const int steps = Roll(1, 8);
        game.Touch(engine::PointerEvent::Phase::Down, from);
        // The last step lands exactly on `to`: 4 steps go to 25, 50, 75 and 100 percent of the
        // way. The cast keeps the fraction from being cut to 0 by whole-number division.
        for (int i = 1; i <= steps; ++i)
            game.Touch(engine::PointerEvent::Phase::Move, from + (to - from) * (static_cast<float>(i) / steps));
        // One drag in four is held at its end for up to 60 frames before the release.
        if (Roll(0, 3) == 0)
            game.Frames(Roll(1, 60));
        game.Touch(engine::PointerEvent::Phase::Up, to);
        return fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y);
    }

    /// The window minimised for a while: no frames run, time goes on.
    std::string PauseAndResume() {
        // One absence in four is long, from a minute to over an hour; the others last up to 20
        // seconds.
        const float away = Roll(0, 3) == 0 ? Real(60, 4000) : Real(0.1f, 20);
        game.engine.SetPaused(true);
        // The clock moves between the two SetPaused calls, so the game meets the whole gap as one
        // jump on its return.
        game.clock.Advance(away);
        game.engine.SetPaused(false);
        game.Frames(1);
        return fmt::format("away for {:.1f} s", away);
    }

    /// The device's date moved, mostly on by a day or so.
    std::string ChangeDay() {
        // One change in five goes back, by 1 to 30 hours; the others go on by 1 to 50. ShiftUtc
        // takes milliseconds, so 24 hours are 86400000.
        const int hours = Roll(0, 4) == 0 ? -Roll(1, 30) : Roll(1, 50);
        game.clock.ShiftUtc(static_cast<std::int64_t>(hours) * 3600 * 1000);
        game.Frames(1);
        return fmt::format("the date moved by {} h", hours);
    }

    /// The local ad network becomes slow, empty, stalled or failing, or well again.
    std::string ScriptAds() {
        if (!game.services.ads)
            return "no ads";
        platform::ads::LocalAdNetwork::Script& s = game.services.ads->script;
        // One time in four the script goes back to its defaults, so that a start isn't left with
        // failing ads to its end.
        if (Roll(0, 3) == 0) {
            s = {};
            return "ads well";
        }
        // Each format rolls for itself, so a banner may stall while videos load. One in three is
        // slow, one in four has no fill, one in six doesn't answer and one in six has atOnce set.
        for (platform::ads::FormatScript* f : {&s.banner, &s.interstitial, &s.video}) {
            f->loadSeconds = Roll(0, 2) == 0 ? Real(2, 15) : Real(0, 1);
            f->fill = Roll(0, 3) != 0;
            f->answers = Roll(0, 5) != 0;
            f->atOnce = Roll(0, 5) == 0;
        }
        s.interstitialOpens = Roll(0, 4) != 0;
        s.videoShows = Roll(0, 4) != 0;
        s.videoSeconds = Real(0.5f, 8);
        // Three times in four this is -1 instead of a delay, and the log then shows "-1.0 s".
        s.rewardLateBy = Roll(0, 3) == 0 ? Real(0, 3) : -1;
        auto format = [](const platform::ads::FormatScript& f) {
            return fmt::format("{:.1f} s{}{}{}", f.loadSeconds, f.fill ? "" : " no fill", f.answers ? "" : " stalled",
                               f.atOnce ? " at once" : "");
        };
        return fmt::format("ads: banner {}, interstitial {}{}, video {}{} of {:.1f} s, reward late by {:.1f} s",
                           format(s.banner), format(s.interstitial), s.interstitialOpens ? "" : " never opens",
                           format(s.video), s.videoShows ? "" : " fails to show", s.videoSeconds, s.rewardLateBy);
    }

    /// What is on screen, in one line: a change shows that the player got somewhere.
    std::string Signature() {
        std::string s = game.scene().key() + "|" + game.TopType();
        if (Tavik::UINavigationController* nav = game.navigation())
            s += fmt::format("|{}|{}", nav->panelCount(), nav->isOpenedBlocker());
        // In a level, the shot count and the hash of the current unit are added, so a shot counts
        // as a change even when the panels stay the same. Without a current unit the hash is
        // written as 0.
        if (PanelGame* screen = game.inGame(); screen && screen->model) {
            const VUnit* curr = screen->model->currUnit.TryGet();
            s += fmt::format("|{}|{}", screen->model->levelShootCount, curr ? curr->hash() : 0);
        }
        return s;
    }

    // True while the cover or the loading panel is active, or while there is no navigation
    // controller to ask.
    bool TransitionRunning() {
        Tavik::UINavigationController* nav = game.navigation();
        if (!nav)
            return true;
        const auto* cover = nav->transtionPanel.TryGet();
        const auto* loading = nav->loadingPanel.TryGet();
        return (cover && cover->object().activeInHierarchy()) || (loading && loading->object().activeInHierarchy());
    }

    // Runs after each action and returns the first failure found, in the order logged errors,
    // balances, blocker, standing still.
    std::optional<std::string> Check() {
        if (!game.errors.empty())
            return "the game logged an error: " + game.errors.front();
        GameData& data = GameData::instance();
        for (const auto& [name, amount] : {std::pair<const char*, int>{"coins", data.GetCoin()},
                                           {"queued coins", data.GetCoinQueue()},
                                           {"bombs", data.GetItemBomb()},
                                           {"missiles", data.GetItemMissile()}})
            if (amount < 0)
                return fmt::format("a negative balance of {}: {}", name, amount);

        const double now = PlayedSeconds();
        Tavik::UINavigationController* nav = game.navigation();
        // The blocker's time runs only while it is up without a scene change; otherwise the start
        // is moved along to now. It is sampled between actions, so a blocker that drops and
        // returns within one action counts as up throughout.
        if (!nav || !nav->isOpenedBlocker() || TransitionRunning()) {
            blockerSince = now;
            blockerFrame = frame();
        } else if (now - blockerSince > blockerLimit) {
            return fmt::format(
                "the input blocker has been up since frame {}, for {:.0f} s, with no scene change: in "
                "front '{}'",
                blockerFrame, now - blockerSince, game.TopType());
        }
        met.insert(game.scene().key() + "/" + game.TopType());
        const std::string seen = Signature();
        // The first check sets the mark, since a signature holds at least the "|" and so differs
        // from the empty start value.
        if (seen != lastSeen) {
            lastSeen = seen;
            lastChange = now;
            changeFrame = frame();
        } else if (now - lastChange > stillLimit) {
            return fmt::format("nothing on screen changed since frame {}, for {:.0f} s of touches and back keys: {}",
                               changeFrame, now - lastChange, seen);
        }
        return std::nullopt;
    }

    harness::HeadlessGame& game;
    std::mt19937 chance;
    long long first;
    long long last;
    Progress& progress;
    // The Since and lastChange values are in PlayedSeconds and measure the limits; the Frame
    // values are numbers of frame() and serve the messages.
    double blockerSince = 0;
    long long blockerFrame = 0;
    long long changeFrame = 0;
    double lastChange = 0;
    std::string lastSeen;
    std::set<std::string> met;
    // The newest actions, oldest first, 20 at most.
    std::vector<std::string> recent;
};

// Gives each start a seed of its own that can be worked out again from the run's seed and the
// start's number. generate fills the one word from &out to &out + 1.
std::uint32_t LifeSeed(std::uint32_t seed, int life) {
    std::seed_seq mix{seed, static_cast<std::uint32_t>(life), 0x6d6f6eu};
    std::uint32_t out = 0;
    mix.generate(&out, &out + 1);
    return out;
}

}  // namespace

// Returns 0 when the frames ran out without a failure and 1 after the first one, which also ends
// the loop.
int RunMonkey(const RunPlace& place, long long frames, std::uint32_t seed) {
    Scratch data;  // one device: each start of the program finds what the last one saved
    // Mapped as shared and before the fork, so the child's writes reach the parent. Ordinary
    // memory would be copied, and the parent would go on seeing its old value.
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::runtime_error("no memory to share with the program's runs");
    Progress& progress = *new (shared) Progress;
    long long done = 0;
    int life = 0;
    std::set<std::string> met;
    int status = 0;
    while (done < frames && status == 0) {
        const long long start = done;
        // One task in one place: the call returns after the child has ended and `done` has run, so
        // the next start finds the saved data finished and the frame count up to date.
        RunInChildren(
            1, 1,
            [&](int) {
                harness::HeadlessGame game(harness::HeadlessGame::Setup{.content = place.content,
                                                                        .packaged = place.content,
                                                                        .data = data.path(),
                                                                        .seed = LifeSeed(seed, life)});
                // The xor gives the random actions another seed than the game's own generator.
                Life one(game, LifeSeed(seed, life) ^ 0x5bd1e995u, start, frames, progress);
                const std::optional<std::string> failure = one.Play();
                std::string screens;
                for (const std::string& screen : one.screens())
                    screens += (screens.empty() ? "" : ",") + screen;
                // Frame, screens and failure, parted by tabs. The frame is there even when nothing
                // failed, so the line is not empty, which RunInChildren would take for a death.
                // The failure comes last because it is free text and may hold tabs itself.
                return fmt::format("{}\t{}\t{}", one.frame(), screens, failure ? *failure : std::string());
            },
            [&](int, std::optional<std::string> line, const std::string& why) {
                if (!line) {
                    std::fprintf(stderr, "monkey: seed %u, start %d of the program: %s near frame %lld\n", seed,
                                 life + 1, why.c_str(), progress.frame);
                    // `done` is left as it was, so the closing summary doesn't count the frames of
                    // a start that died.
                    status = 1;
                    return;
                }
                std::istringstream in(*line);
                std::string reachedText, screens, failure;
                std::getline(in, reachedText, '\t');
                std::getline(in, screens, '\t');
                std::getline(in, failure);
                const long long reached = std::stoll(reachedText);
                std::istringstream each(screens);
                // Splits the names at the commas that the child put between them and merges them
                // into the set for all starts.
                for (std::string screen; std::getline(each, screen, ',');)
                    met.insert(screen);
                if (!failure.empty()) {
                    std::fprintf(stderr, "monkey: seed %u, frame %lld (start %d of the program): %s\n", seed, reached,
                                 life + 1, failure.c_str());
                    status = 1;
                }
                // A life always moves on: even one that quits at once has run its start.
                done = std::max(reached, start + 1);
            });
        ++life;
        // The carriage return rewrites one line in place, which makes sense on a terminal but
        // would clutter a log file.
        if (isatty(STDERR_FILENO))
            std::fprintf(stderr, "\r%lld of %lld frames, %d starts", done, frames, life);
    }
    if (isatty(STDERR_FILENO))
        std::fprintf(stderr, "\n");
    munmap(shared, sizeof(Progress));
    std::string screens;
    for (const std::string& screen : met)
        screens += (screens.empty() ? "" : ", ") + screen;
    std::printf("monkey: %lld frames over %d starts of the program with seed %u; screens met: %s\n", done, life, seed,
                screens.c_str());
    if (status == 0)
        std::printf("monkey: nothing went wrong\n");
    return status;
}

}  // namespace autoplay
