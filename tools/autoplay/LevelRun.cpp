/*
 * Plays one level in a headless game and turns the result into a line of JSON and back. PlayLevel
 * loops over game time: it looks at the panel in front, ends on a result panel, shoots when the
 * screen takes input, and otherwise runs one frame. Two timers guard the loop, one for the last
 * progress and one for how long the same panel has been in front. GameSeed and PlayerSeed make a
 * run depend on its level and seed alone, as far as random choices go.
 */
#include "autoplay/LevelRun.h"

#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "autoplay/Scratch.h"
#include "autoplay/Sight.h"
#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "foundation/text/JsonValue.h"
#include "game/data/GameData.h"
#include "game/field/GameModel.h"
#include "game/field/VUnit.h"
#include "game/screens/ingame/PanelGame.h"
#include "harness/HeadlessGame.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

namespace autoplay {

// Doubled braces are fmt's way to write one brace. The texts go through JsonValue, which adds the
// quotes and escapes, so the format string has none around them.
std::string RunResult::ToJson() const {
    // The keys in this order, as people read them.
    std::string line = fmt::format(R"({{"level":{},"seed":{},"outcome":{},"shots":{},"score":{},"stars":{})", level,
                                   seed, Tavik::JsonValue(outcome).Write(), shots, score, stars);
    if (!error.empty())
        line += fmt::format(R"(,"error":{})", Tavik::JsonValue(error).Write());
    return line + "}";
}

RunResult RunResult::FromJson(const std::string& line) {
    try {
        const Tavik::JsonValue j = Tavik::JsonValue::Parse(line);
        RunResult r;
        r.level = static_cast<int>(j.At("level").AsInteger());
        r.seed = static_cast<std::uint32_t>(j.At("seed").AsInteger());
        r.outcome = j.At("outcome").AsText();
        r.shots = static_cast<int>(j.At("shots").AsInteger());
        r.score = static_cast<int>(j.At("score").AsInteger());
        r.stars = static_cast<int>(j.At("stars").AsInteger());
        // ToJson leaves the key out when there is no error, so its absence is no failure here.
        if (const Tavik::JsonValue* error = j.Find("error"))
            r.error = error->AsText();
        return r;
    } catch (const Tavik::JsonError& e) {
        throw std::runtime_error(std::string("not a run's line: ") + e.what());
    }
}

namespace {
// Scrambles the input by shifts and multiplications, so that neighbouring inputs give unlike
// seeds, and returns bits 16 to 47 of the result.
std::uint32_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>((x ^ (x >> 31)) >> 16);
}

/// Seconds of game time without a shot, a result or a change of the panel in front, after which
/// a run counts as stuck.
constexpr double stillLimit = 60;
/// Seconds a panel that the player does not know may stay in front before the back key.
constexpr double strangePanelWait = 3;

/// What a stuck run was waiting on, in one line: the panel in front and the screen's state.
std::string StillState(harness::HeadlessGame& game, double still) {
    std::string text = fmt::format("nothing moved for {:.0f} s; in front: '{}'", still, game.TopType());
    if (PanelGame* screen = game.inGame()) {
        std::string state = screen->GetPanelDescription();
        // The description may span several lines; joined with blanks it keeps the error on one.
        for (char& c : state)
            if (c == '\n')
                c = ' ';
        text += "; " + state;
    }
    return text;
}
}  // namespace

// The game gets the even number and the player the odd one, so their inputs to Mix differ. Level 5
// with seed 1 gives 1048586 here and 1048587 in PlayerSeed. Levels below 524288 stay clear of the
// seed's bits.
std::uint32_t GameSeed(int level, std::uint32_t seed) {
    return Mix((static_cast<std::uint64_t>(seed) << 20) ^ static_cast<std::uint64_t>(level) * 2);
}
std::uint32_t PlayerSeed(int level, std::uint32_t seed) {
    return Mix((static_cast<std::uint64_t>(seed) << 20) ^ (static_cast<std::uint64_t>(level) * 2 + 1));
}

RunResult PlayLevel(const RunPlace& place, int level, std::uint32_t seed, PlayerKind player) {
    RunResult result;
    result.level = level;
    result.seed = seed;
    // Declared before the game, so the folder outlives it: locals are destroyed in reverse order.
    Scratch data;
    harness::HeadlessGame game(harness::HeadlessGame::Setup{
        .content = place.content, .packaged = place.content, .data = data.path(), .seed = GameSeed(level, seed)});
    std::mt19937 chance(PlayerSeed(level, seed));

    // Has to be set before the scene loads, which opens on the level after the last cleared one.
    GameData::instance().SetLastClearedLevel(level - 1, true);
    game.engine.LoadSceneNow("Game");
    game.Frames(2);

    // A generous ceiling on the whole run: no level takes this long to play out.
    const double ceiling = 1800;
    double lastProgress = game.clock.Monotonic();
    double frontSince = lastProgress;
    std::string front = game.TopType();
    // Fills in the result from the screen's model. Without a screen or model the numbers stay 0,
    // and stars are asked for only on a clear.
    auto finish = [&](const char* outcome) {
        result.outcome = outcome;
        if (PanelGame* screen = game.inGame(); screen && screen->model) {
            result.shots = screen->model->levelShootCount;
            result.score = GameData::instance().GetScore();
            if (result.outcome == "clear")
                result.stars = screen->model->GetEarnedStar(result.score);
        }
    };
    for (;;) {
        const double now = game.clock.Monotonic();
        const std::string top = game.TopType();
        // A new panel in front counts as progress and restarts both timers.
        if (top != front) {
            front = top;
            frontSince = lastProgress = now;
        }
        Tavik::UINavigationController* nav = game.navigation();
        Tavik::UIPanelController* panel = nav ? nav->topPanel() : nullptr;
        const bool opened = panel && panel->isOpened();
        if (top == "stage_clear" && opened) {
            finish("clear");
            break;
        }
        if (top == "game_over" && opened) {
            finish("fail");
            break;
        }
        if (top == "game_continue" && opened) {
            // No revives: the offer is refused.
            if (engine::Object* close = panel->object().Find("Window/Close"))
                game.Tap(*close);
            else
                game.Back();
            continue;
        }
        PanelGame* screen = game.inGame();
        if (screen && screen->CanInteraction(false)) {
            std::optional<Sight> sight = Look(game);
            // With nothing to see, control falls through to the checks below and a frame runs
            // before the next look.
            if (sight) {
                Aim aim = player == PlayerKind::Careful ? CarefulAim(*sight, chance) : RandomAim(chance);
                // After the swap the field is looked at again and a new aim taken. If that can't
                // be done, the first aim is shot. The second aim's own swapFirst is not followed,
                // so a shot has one swap at most.
                if (aim.swapFirst && screen->btnSwitch) {
                    game.Tap(screen->btnSwitch->object());
                    if (screen->CanInteraction(false))
                        if (std::optional<Sight> swapped = Look(game)) {
                            Sight only = *swapped;
                            only.nextGrade.reset();
                            aim = CarefulAim(only, chance);
                        }
                }
                game.ShootToward(aim.degrees);
                // Read afresh, as `now` dates from before the taps and the shot.
                lastProgress = game.clock.Monotonic();
                continue;
            }
        }
        if (opened && panel != static_cast<Tavik::UIPanelController*>(screen) && top != "stage_start" &&
            now - frontSince > strangePanelWait) {
            game.Back();
            // The next back key comes 3 seconds later at the earliest. lastProgress is left alone,
            // so a panel that ignores the key still ends the run as stuck.
            frontSince = game.clock.Monotonic();
            continue;
        }
        if (now - lastProgress > stillLimit || now > ceiling) {
            finish("stuck");
            result.error = StillState(game, now - lastProgress);
            break;
        }
        game.Frames(1);
    }
    // A logged error doesn't change the outcome, so even a "clear" may carry one; a stuck run
    // keeps its own text.
    if (!game.errors.empty() && result.error.empty())
        result.error = game.errors.front();
    return result;
}

}  // namespace autoplay
