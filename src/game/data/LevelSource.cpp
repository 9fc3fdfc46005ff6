/*
 * Turns a readable level into the record that goes into the level table, and refuses an
 * inconsistent one with a LevelError. Read only fills the fields; Compile checks the level as a
 * whole and takes each stage through BuildStage, which translates words and checks single values,
 * then through CheckStage, which checks the values against each other. The stage is then stored as
 * text. CheckSet works on the compiled levels together, because gaps and repeats in the numbering
 * show only there. The first fault found throws, so one run reports one problem.
 */
#include "game/data/LevelSource.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/content/Resources.h"

namespace LevelSource {
namespace {

// Looks a word up by exact, case-sensitive match, so "Ball" is refused where "ball" is known. On a
// miss the error lists the accepted words in alphabetical order, the order of the map's keys; what
// is the noun for that message.
template <class E>
E Word(const std::map<std::string, E>& words, const std::string& word, const std::string& where, const char* what) {
    auto it = words.find(word);
    if (it == words.end()) {
        std::string known;
        for (auto& [k, v] : words)
            known += (known.empty() ? "" : ", ") + k;
        throw LevelError(fmt::format("{}: '{}' is no {} (one of {})", where, word, what, known));
    }
    return it->second;
}

// One vocabulary serves placed pieces, the targets of a boss action and the spawn order, so a word
// added here is accepted in all three.
const std::map<std::string, UnitType> pieceWords = {
    {"ball", UnitType::Ball}, {"coin", UnitType::Coin},   {"key", UnitType::Key},
    {"bomb", UnitType::Bomb}, {"stone", UnitType::Stone}, {"minion", UnitType::Minion},
};
const std::map<std::string, UnitBehaviorType> markerWords = {
    {"none", UnitBehaviorType::None},
    {"anchor", UnitBehaviorType::Anchor},
    {"freeze", UnitBehaviorType::Freeze},
    {"attack", UnitBehaviorType::Attack},
};
const std::map<std::string, ObstacleType> bossWords = {
    {"none", ObstacleType::None},     {"normal", ObstacleType::BossNormal}, {"big", ObstacleType::BossBig},
    {"coin", ObstacleType::BossCoin}, {"key", ObstacleType::BossKey},       {"ball", ObstacleType::BossBall},
};
const std::map<std::string, ObstacleBehaviorType> actionWords = {
    {"none", ObstacleBehaviorType::None},
    {"spawn", ObstacleBehaviorType::Spawn},
    {"freeze", ObstacleBehaviorType::Freeze},
};
const std::map<std::string, MissionType> goalWords = {
    {"boss", MissionType::Boss},   {"key", MissionType::Key},     {"ball1", MissionType::Ball1},
    {"ball2", MissionType::Ball2}, {"ball3", MissionType::Ball3}, {"ball4", MissionType::Ball4},
    {"ball5", MissionType::Ball5}, {"ball6", MissionType::Ball6}, {"ball7", MissionType::Ball7},
};

// Serves both levels and stages. An empty list is returned as it is, because the callers differ:
// BuildStage refuses it, while Compile falls back to the first stage's missions.
std::vector<DMission> Missions(const std::vector<Mission>& list, const std::string& where) {
    std::vector<DMission> out;
    for (const auto& m : list) {
        if (m.amount <= 0)
            throw LevelError(fmt::format("{}: mission '{}' needs an amount above 0", where, m.goal));
        out.emplace_back(Word(goalWords, m.goal, where, "mission goal"), m.amount);
    }
    return out;
}

// Checks only what can be judged from one value or one small group; positions, counts and missions
// are compared in CheckStage, which needs the finished stage. Some values are copied before their
// check, which does no harm because a throw discards the stage.
DStage BuildStage(const Stage& src, const std::string& where) {
    DStage s;
    s.missions = Missions(src.missions, where);
    if (s.missions.empty())
        throw LevelError(fmt::format("{}: a stage needs at least one mission", where));
    s.isBossMode = src.bossMode;
    s.ballType = src.coinStage ? UnitBallType::Coin : UnitBallType::Ball;
    s.spiralCenterRadius = src.layout.center;
    s.spiralUnitRadius = src.layout.piece;
    s.spiralUnitMargin = src.layout.margin;
    s.spiralStartAngle = src.layout.start;
    s.spiralJitter = src.layout.jitter;
    if (src.layout.piece <= 0 || src.layout.margin < 0)
        throw LevelError(fmt::format("{}: pieces need a positive size and a margin of 0 or more", where));
    s.initialUnitCount = src.pieces;
    if (src.pieces < 0)
        throw LevelError(fmt::format("{}: the opening count cannot be negative", where));
    s.blockedPositions = src.blocked;
    // Pointers to the seven flags let a grade select its flag by number: grades 1 and 3 set
    // useBall1 and useBall3. A grade listed twice just sets the same flag again.
    bool* use[] = {&s.useBall1, &s.useBall2, &s.useBall3, &s.useBall4, &s.useBall5, &s.useBall6, &s.useBall7};
    if (src.grades.empty())
        throw LevelError(fmt::format("{}: a stage needs at least one ball grade", where));
    for (int g : src.grades) {
        // Must precede the array access below, which would otherwise reach outside the seven
        // entries.
        if (g < 1 || g > 7)
            throw LevelError(fmt::format("{}: ball grades are 1 to 7, not {}", where, g));
        *use[g - 1] = true;
    }
    const auto& a = src.atLeast;
    s.genBall1 = a.ball1, s.genBall2 = a.ball2, s.genBall3 = a.ball3, s.genBall4 = a.ball4;
    s.genBall5 = a.ball5, s.genBall6 = a.ball6, s.genBall7 = a.ball7;
    s.genCoin = a.coin, s.genKey = a.key, s.genBomb = a.bomb, s.genMinion = a.minion, s.genStone = a.stone;
    DObstacle boss(Word(bossWords, src.boss.kind, where, "boss kind"), src.boss.shape);
    boss.life = src.boss.life;
    // Life matters only for a real boss; with kind "none" any life is accepted.
    if (boss.type != ObstacleType::None && boss.life <= 0)
        throw LevelError(fmt::format("{}: a boss needs a life above 0", where));
    // Stored even for kind "none", so every stage built here has an obstacle value. The key
    // mission check in CheckStage dereferences it without testing for its presence.
    s.obstacle = boss;
    auto& b = s.obstacleBehavior;
    b.type = Word(actionWords, src.action.kind, where, "boss action");
    b.turn = src.action.every;
    b.amountMin = src.action.min;
    b.amountMax = src.action.max;
    for (const auto& t : src.action.targets)
        b.targets.push_back(Word(pieceWords, t, where, "piece kind"));
    b.shapes = src.action.grades;
    // The numbers of an action are checked only when there is one, so kind "none" may keep its
    // default of 0 for every. For a real action, min and max may be equal, and both may be 0.
    if (b.type != ObstacleBehaviorType::None) {
        if (b.turn <= 0)
            throw LevelError(fmt::format("{}: a boss action needs 'every' above 0", where));
        if (b.amountMin < 0 || b.amountMax < b.amountMin)
            throw LevelError(fmt::format("{}: a boss action needs 0 <= min <= max", where));
        if (b.targets.empty())
            throw LevelError(fmt::format("{}: a boss action needs targets", where));
    }
    // Only the words are checked here; whether the position exists and is free is decided in
    // CheckStage.
    for (const auto& p : src.placed) {
        DUnit u(p.at, Word(pieceWords, p.kind, where, "piece kind"), p.shape);
        u.behavior = Word(markerWords, p.marker, where, "marker");
        s.units.push_back(u);
    }
    for (const auto& n : src.order)
        s.unitSpawnSequences.emplace_back(Word(pieceWords, n.kind, where, "piece kind"), n.shape);
    return s;
}

/// The checks that make a stage playable: its layout holds its pieces, and each mission can be met.
void CheckStage(const DStage& s, const std::string& where) {
    // Blocked positions are added to the opening count rather than taken from it: 10 pieces and a
    // blocked count of 2 make 12 positions, numbered 0 to 11.
    const int positions = s.initialUnitCount + s.blockedPositionCount();
    std::set<int> blocked;
    for (int b : s.blockedPositions) {
        if (b < 0 || b >= positions)
            throw LevelError(fmt::format("{}: blocked position {} is outside the layout's {}", where, b, positions));
        // The second member of insert's result is false when the value was already in the set,
        // which reveals a repeat.
        if (!blocked.insert(b).second)
            throw LevelError(fmt::format("{}: position {} is blocked twice", where, b));
    }
    // Each placed piece needs a position of its own that lies inside the layout and is not
    // blocked. The set of blocked positions must therefore be complete before this loop runs.
    std::set<int> taken;
    for (const auto& u : s.units) {
        if (u.index < 0 || u.index >= positions)
            throw LevelError(fmt::format("{}: a placed piece stands at {}, outside the layout", where, u.index));
        if (blocked.count(u.index))
            throw LevelError(fmt::format("{}: a placed piece stands on blocked position {}", where, u.index));
        if (!taken.insert(u.index).second)
            throw LevelError(fmt::format("{}: two placed pieces share position {}", where, u.index));
        // Only balls are held to the stage's grades; the shape of other pieces is not checked
        // here.
        if (u.type == UnitType::Ball && !s.UseBall(u.shape))
            throw LevelError(
                fmt::format("{}: a placed ball has grade {}, which the stage does not use", where, u.shape));
    }
    const int placed = static_cast<int>(s.units.size());
    if (placed > s.initialUnitCount)
        throw LevelError(
            fmt::format("{}: {} placed pieces do not fit an opening of {}", where, placed, s.initialUnitCount));
    // An opening filled exactly passes: with an opening of 10, a need of 10 is accepted and 11 is
    // refused.
    if (DStage::GetGenUnits(s) > s.initialUnitCount)
        throw LevelError(fmt::format("{}: the opening needs more pieces ({}) than it holds ({})", where,
                                     DStage::GetGenUnits(s), s.initialUnitCount));
    for (int g = 1; g <= 7; ++g)
        if (s.GenBall(g) > 0 && !s.UseBall(g))
            throw LevelError(fmt::format("{}: the opening asks for grade {}, which the stage does not use", where, g));
    for (const auto& m : s.missions) {
        // Ball goals are recognised by their number, 301 to 307 standing for grades 1 to 7, so 303
        // asks for grade 3. Renumbering MissionType would break this check.
        const int code = static_cast<int>(m.type);
        if (m.type == MissionType::Boss && (!s.obstacle || s.obstacle->type == ObstacleType::None))
            throw LevelError(fmt::format("{}: a boss mission needs a boss", where));
        // A key mission passes if at least one source of keys exists: keys asked for in the
        // opening, keys placed by hand, a key boss, or keys among the targets of the boss action.
        // The mission's amount is not compared with what these supply.
        if (m.type == MissionType::Key && s.genKey + DStage::GetPlacedUnits(s, UnitType::Key, 0) == 0 &&
            s.obstacle->type != ObstacleType::BossKey &&
            std::find(s.obstacleBehavior.targets.begin(), s.obstacleBehavior.targets.end(), UnitType::Key) ==
                s.obstacleBehavior.targets.end())
            throw LevelError(
                fmt::format("{}: a key mission needs keys on the field or a boss that brings them", where));
        if (code >= 301 && code <= 307 && !s.UseBall(code - 300))
            throw LevelError(
                fmt::format("{}: a mission asks for grade {} balls, which the stage never deals", where, code - 300));
    }
}

}  // namespace

// No word or range of the level's content is judged here, so the result has to pass through
// Compile before it is used.
Level Read(const std::filesystem::path& file, const std::string& shownName) {
    Level level;
    engine::Resources::ReadRecord(file, shownName, [&](engine::Fields& f) { level.Describe(f); });
    return level;
}

// Level-wide faults are reported before any stage is built, and each message starts with the level
// number, followed by the stage number where one applies.
DLevel Compile(const Level& src) {
    const std::string where = fmt::format("level {}", src.level);
    if (src.level < 1)
        throw LevelError(fmt::format("{}: level numbers start at 1", where));
    if (src.shots < 0)
        throw LevelError(fmt::format("{}: the shot limit cannot be negative", where));
    // The size test comes first because the comparisons index three entries. Scores of 100, 200,
    // 300 pass; 100, 100, 300 fail, since equal scores do not rise.
    if (src.stars.size() != 3 || !(0 < src.stars[0] && src.stars[0] < src.stars[1] && src.stars[1] < src.stars[2]))
        throw LevelError(fmt::format("{}: 'stars' needs three rising scores above 0", where));
    if (src.stages.empty())
        throw LevelError(fmt::format("{}: a level needs at least one stage", where));
    DLevel level(src.level);
    level.move = src.shots;
    level.stars = src.stars;
    level.mission = Missions(src.missions, where);
    // A level without missions of its own takes those of its first stage. The stage is built here
    // for its missions alone and again in the loop below, under the same label, so a fault in it
    // reads the same from either place.
    if (level.mission.empty())
        level.mission = BuildStage(src.stages.front(), where + ", stage 1").missions;
    for (std::size_t i = 0; i < src.stages.size(); ++i) {
        const std::string stageWhere = fmt::format("{}, stage {}", where, i + 1);
        DStage stage = BuildStage(src.stages[i], stageWhere);
        // Runs before the conversion to text, so an unplayable stage is reported by its actual
        // fault.
        CheckStage(stage, stageWhere);
        std::string text = stage.ToString();
        // The game reads the text back; it must give the same stage.
        if (DStage::Create(text).ToString() != text)
            throw LevelError(fmt::format("{}: the stage does not survive its own text form", stageWhere));
        level.stages.push_back(std::move(text));
    }
    return level;
}

// Sorts a copy of the numbers, so the levels may come in any order and are left untouched. An
// empty set passes.
void CheckSet(const std::vector<DLevel>& levels) {
    std::vector<int> numbers;
    for (const auto& l : levels)
        numbers.push_back(l.level);
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Tested before the gap check: for 1, 2, 2 the last entry is also not the expected 3, and
        // would otherwise be reported as a missing level 3.
        if (i > 0 && numbers[i] == numbers[i - 1])
            throw LevelError(fmt::format("level {}: written twice", numbers[i]));
        // After sorting, entry i must hold i + 1. With 1, 2, 4 the entry at index 2 holds 4, so
        // level 3 is named as missing.
        if (numbers[i] != static_cast<int>(i) + 1)
            throw LevelError(fmt::format("level {}: missing (levels run from 1 without gaps)", i + 1));
    }
}

}  // namespace LevelSource
