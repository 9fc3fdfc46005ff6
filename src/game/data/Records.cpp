// The entry texts of the small level records.

#include <fmt/format.h>

#include "game/data/DMission.h"
#include "game/data/DObstacle.h"
#include "game/data/DObstacleBehavior.h"
#include "game/data/DUnit.h"
#include "game/data/RecordText.h"

using RecordText::ParseInt;
using RecordText::Split;

namespace {
// Guards the index before reading. The whole entry is passed along only so that the error can
// quote it instead of a single part.
std::string_view Part(const std::vector<std::string_view>& parts, std::size_t i, std::string_view text) {
    if (i >= parts.size())
        throw std::invalid_argument(fmt::format("'{}' has too few parts", text));
    return parts[i];
}
}  // namespace

// "2:30" gives type 2 and amount 30. Parts after the second are ignored, and the type number is
// cast without a range check.
DMission DMission::Create(std::string_view text) {
    auto p = Split(text, ':');
    return {static_cast<MissionType>(ParseInt(Part(p, 0, text))), ParseInt(Part(p, 1, text))};
}

std::string DMission::ToString() const {
    return fmt::format("{}:{}", static_cast<int>(type), amount);
}

std::optional<DObstacle> DObstacle::Create(std::string_view text) {
    auto p = Split(text, ':');
    // Reading p[0] needs no guard because Split returns at least one part. Another prefix gives
    // nullopt, while an entry that starts with "B" but lacks parts throws.
    if (p[0] != "B")
        return std::nullopt;
    DObstacle o(static_cast<ObstacleType>(ParseInt(Part(p, 1, text))), ParseInt(Part(p, 2, text)));
    o.life = ParseInt(Part(p, 3, text));
    return o;
}

std::string DObstacle::ToString() const {
    return fmt::format("{}:{}:{}", static_cast<int>(type), shape, life);
}
// Create expects the "B:" prefix, so this is the form it can read back; ToString leaves the prefix
// out.
std::string DObstacle::ToName() const {
    return "B:" + ToString();
}

// Commas separate head, targets and shapes; colons separate the values inside each.
// "1:2:3:5,1:4,2" gives type 1, turn 2, amounts 3 to 5, targets Ball and Bomb, and shape 2.
DObstacleBehavior DObstacleBehavior::Create(std::string_view text) {
    auto pieces = Split(text, ',');
    auto head = Split(Part(pieces, 0, text), ':');
    DObstacleBehavior b(static_cast<ObstacleBehaviorType>(ParseInt(Part(head, 0, text))), ParseInt(Part(head, 1, text)),
                        ParseInt(Part(head, 2, text)), ParseInt(Part(head, 3, text)));
    // An empty list has to be skipped: Split would return one empty part for it, and ParseInt
    // throws on empty text.
    if (pieces.size() > 1 && !pieces[1].empty())
        for (auto t : Split(pieces[1], ':'))
            b.targets.push_back(static_cast<UnitType>(ParseInt(t)));
    if (pieces.size() > 2 && !pieces[2].empty())
        for (auto s : Split(pieces[2], ':'))
            b.shapes.push_back(ParseInt(s));
    return b;
}

std::string DObstacleBehavior::ToString() const {
    // Both commas are written even when a list is empty, as in "1:2:3:5,,", so that shapes stay
    // the third piece for Create.
    return fmt::format("{}:{}:{}:{},{},{}", static_cast<int>(type), turn, amountMin, amountMax,
                       RecordText::Join(targets, ":", [](UnitType t) { return std::to_string(static_cast<int>(t)); }),
                       RecordText::Join(shapes, ":", [](int s) { return std::to_string(s); }));
}

// "U:7:1:2:3" gives index 7, a Ball of shape 2 with the Attack marker. As with obstacles, another
// prefix gives nullopt and missing parts throw.
std::optional<DUnit> DUnit::Create(std::string_view text) {
    auto p = Split(text, ':');
    if (p[0] != "U")
        return std::nullopt;
    DUnit u(ParseInt(Part(p, 1, text)), static_cast<UnitType>(ParseInt(Part(p, 2, text))), ParseInt(Part(p, 3, text)));
    u.behavior = static_cast<UnitBehaviorType>(ParseInt(Part(p, 4, text)));
    return u;
}

// Reads the short "type:shape" form that ToUnitDataString writes. It carries neither index nor
// behavior, so those keep what the constructor gives them.
DUnit DUnit::CreateFromUnitData(std::string_view text) {
    auto p = Split(text, ':');
    return {static_cast<UnitType>(ParseInt(Part(p, 0, text))), ParseInt(Part(p, 1, text))};
}

std::string DUnit::ToString() const {
    return fmt::format("{}:{}:{}:{}", index, static_cast<int>(type), shape, static_cast<int>(behavior));
}
std::string DUnit::ToName() const {
    return "U:" + ToString();
}
std::string DUnit::ToUnitDataString() const {
    return fmt::format("{}:{}", static_cast<int>(type), shape);
}
