#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/DLevel.h"

/// The readable form in which levels are written (one YAML file a level) and the checks that the
/// level compiler makes before it writes the level table. Kinds are words ("ball", "minion"), not
/// codes, so that a level file reads as a description of the level.
namespace LevelSource {

struct Mission {
    std::string goal;  // "boss", "key", "ball1" .. "ball7"
    int amount = 0;
    void Describe(engine::Fields& f) { f("goal", goal)("amount", amount); }
};

struct Layout {
    float center = 1.1f;  // radius of the free disc at the centre
    float piece = 0.5f;   // radius of one piece
    float margin = 0.05f;
    float start = 90;  // degrees, counter-clockwise from +x
    float jitter = 0.07f;
    void Describe(engine::Fields& f) {
        f("center", center)("piece", piece)("margin", margin)("start", start)("jitter", jitter);
    }
};

struct AtLeast {
    int ball1 = 0, ball2 = 0, ball3 = 0, ball4 = 0, ball5 = 0, ball6 = 0, ball7 = 0;
    int coin = 0, key = 0, bomb = 0, minion = 0, stone = 0;
    void Describe(engine::Fields& f) {
        f("ball1", ball1)("ball2", ball2)("ball3", ball3)("ball4", ball4)("ball5", ball5)("ball6", ball6)(
            "ball7", ball7)("coin", coin)("key", key)("bomb", bomb)("minion", minion)("stone", stone);
    }
};

struct Boss {
    std::string kind = "none";  // "none", "normal", "big", "coin", "key", "ball"
    int shape = 1;
    int life = 3;
    void Describe(engine::Fields& f) { f("kind", kind)("shape", shape)("life", life); }
};

struct Action {
    std::string kind = "none";  // "none", "spawn", "freeze"
    int every = 0;              // shots between two actions
    int min = 0, max = 0;
    std::vector<std::string> targets;  // piece kinds
    std::vector<int> grades;
    void Describe(engine::Fields& f) {
        f("kind", kind)("every", every)("min", min)("max", max)("targets", targets)("grades", grades);
    }
};

struct Placed {
    int at = 0;
    std::string kind = "ball";
    int shape = 1;
    std::string marker = "none";  // "none", "anchor", "freeze", "attack"
    void Describe(engine::Fields& f) { f("at", at)("kind", kind)("shape", shape)("marker", marker); }
};

struct Next {
    std::string kind = "ball";
    int shape = 1;
    void Describe(engine::Fields& f) { f("kind", kind)("shape", shape); }
};

struct Stage {
    std::vector<Mission> missions;
    bool bossMode = false;
    bool coinStage = false;
    Layout layout;
    int pieces = 10;
    std::vector<int> blocked;
    std::vector<int> grades;
    AtLeast atLeast;
    Boss boss;
    Action action;
    std::vector<Placed> placed;
    std::vector<Next> order;
    void Describe(engine::Fields& f) {
        f("missions", missions)("bossMode", bossMode)("coinStage", coinStage)("layout", layout)("pieces", pieces)(
            "blocked", blocked)("grades", grades)("atLeast", atLeast)("boss", boss)("action", action)("placed", placed)(
            "order", order);
    }
};

struct Level {
    int level = 0;
    int shots = 0;  // 0: unlimited
    std::vector<int> stars;
    std::vector<Mission> missions;
    std::vector<Stage> stages;
    void Describe(engine::Fields& f) {
        f("level", level)("shots", shots)("stars", stars)("missions", missions)("stages", stages);
    }
};

/// A faulty or unwinnable level; the message begins "level N" or "level N, stage M".
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads one level file; throws `engine::ContentError` (file and line) for bad YAML or fields.
Level Read(const std::filesystem::path& file, const std::string& shownName);
/// Turns the readable form into the level record, checking it; throws `LevelError`.
DLevel Compile(const Level& source);
/// Checks a set of compiled levels together: numbers 1..N without gaps or repeats.
void CheckSet(const std::vector<DLevel>& levels);

}  // namespace LevelSource
