#include "game/data/DStage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "game/data/RecordText.h"

using RecordText::ParseFloat;
using RecordText::ParseInt;
using RecordText::Split;

namespace {

std::vector<int> Ints(std::string_view field, std::size_t count, std::string_view what) {
    auto parts = Split(field, ',');
    if (parts.size() < count)
        throw std::invalid_argument(fmt::format("{} needs {} numbers, not '{}'", what, count, field));
    std::vector<int> out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(ParseInt(parts[i]));
    return out;
}

}  // namespace

DStage DStage::Create(std::string_view data) {
    auto f = Split(data, '|');
    if (f.size() < 13)
        throw std::invalid_argument(fmt::format("a stage record has 13 fields, not {}", f.size()));
    DStage s;
    if (f[0].empty())
        throw std::invalid_argument("a stage needs at least one mission");
    for (auto m : Split(f[0], ','))
        s.missions.push_back(DMission::Create(m));
    s.isBossMode = ParseInt(f[1]) == 1;
    s.ballType = static_cast<UnitBallType>(ParseInt(f[2]));
    auto ring = Split(f[3], ',');
    if (ring.size() < 5)
        throw std::invalid_argument("the layout field needs five numbers");
    s.spiralCenterRadius = ParseFloat(ring[0]);
    s.spiralUnitRadius = ParseFloat(ring[1]);
    s.spiralUnitMargin = ParseFloat(ring[2]);
    s.spiralStartAngle = ParseFloat(ring[3]);
    s.spiralJitter = ParseFloat(ring[4]);
    s.initialUnitCount = ParseInt(f[4]);
    if (!f[5].empty())
        for (auto p : Split(f[5], ','))
            s.blockedPositions.push_back(ParseInt(p));
    auto balls = Ints(f[6], 7, "the ball counts");
    int* gen[] = {&s.genBall1, &s.genBall2, &s.genBall3, &s.genBall4, &s.genBall5, &s.genBall6, &s.genBall7};
    for (int i = 0; i < 7; ++i)
        *gen[i] = balls[i];
    auto others = Ints(f[7], 5, "the piece counts");
    s.genCoin = others[0];
    s.genKey = others[1];
    s.genBomb = others[2];
    s.genMinion = others[3];
    s.genStone = others[4];
    auto use = Ints(f[8], 7, "the ball grades in use");
    bool* flags[] = {&s.useBall1, &s.useBall2, &s.useBall3, &s.useBall4, &s.useBall5, &s.useBall6, &s.useBall7};
    for (int i = 0; i < 7; ++i)
        *flags[i] = use[i] == 1;
    if (f[9].empty())
        throw std::invalid_argument("a stage needs a boss record");
    s.obstacle = DObstacle::Create("B:" + std::string(f[9]));
    s.obstacleBehavior = DObstacleBehavior::Create(f[10]);
    if (!f[11].empty())
        for (auto u : Split(f[11], ','))
            s.units.push_back(*DUnit::Create("U:" + std::string(u)));
    if (!f[12].empty())
        for (auto u : Split(f[12], ','))
            s.unitSpawnSequences.push_back(DUnit::CreateFromUnitData(u));
    return s;
}

std::string DStage::ToString() const {
    using RecordText::FormatFloat3;
    using RecordText::Join;
    auto num = [](int v) { return std::to_string(v); };
    auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    std::vector<std::string> fields;
    fields.push_back(Join(missions, ",", [](const DMission& m) { return m.ToString(); }));
    fields.push_back(flag(isBossMode));
    fields.push_back(num(static_cast<int>(ballType)));
    fields.push_back(FormatFloat3(spiralCenterRadius) + "," + FormatFloat3(spiralUnitRadius) + "," +
                     FormatFloat3(spiralUnitMargin) + "," + FormatFloat3(spiralStartAngle) + "," +
                     FormatFloat3(spiralJitter));
    fields.push_back(num(initialUnitCount));
    fields.push_back(Join(blockedPositions, ",", num));
    fields.push_back(
        Join(std::vector<int>{genBall1, genBall2, genBall3, genBall4, genBall5, genBall6, genBall7}, ",", num));
    fields.push_back(Join(std::vector<int>{genCoin, genKey, genBomb, genMinion, genStone}, ",", num));
    fields.push_back(
        Join(std::vector<bool>{useBall1, useBall2, useBall3, useBall4, useBall5, useBall6, useBall7}, ",", flag));
    fields.push_back(obstacle ? obstacle->ToString() : std::string());
    fields.push_back(obstacleBehavior.ToString());
    fields.push_back(Join(units, ",", [](const DUnit& u) { return u.ToString(); }));
    fields.push_back(Join(unitSpawnSequences, ",", [](const DUnit& u) { return u.ToUnitDataString(); }));
    return Join(fields, "|", [](const std::string& s) { return s; });
}

DStage DStage::CreateDefault() {
    DStage s;
    s.initialUnitCount = 10;
    s.spiralCenterRadius = 1.1f;
    s.spiralUnitRadius = 0.5f;
    s.spiralUnitMargin = 0.05f;
    s.spiralStartAngle = 90;
    s.spiralJitter = 0.07f;
    s.useBall1 = s.useBall2 = s.useBall3 = s.useBall4 = s.useBall5 = s.useBall6 = s.useBall7 = true;
    return s;
}

std::vector<glm::vec2> DStage::MakePositions(glm::vec2 /*center*/, const DStage& stage) {
    constexpr float pi = 3.1415927f;
    constexpr float degree = 0.017453292f;
    std::vector<glm::vec2> points;
    // Summed wide: a count near the top of the numbers must not wrap round to a small one.
    const long long count = static_cast<long long>(stage.initialUnitCount) + stage.blockedPositionCount();
    if (count <= 0)
        return points;
    if (count > MAX_POSITIONS)
        throw std::invalid_argument(fmt::format("a stage lays out at most {} positions, not {}", MAX_POSITIONS, count));
    for (float number :
         {stage.spiralCenterRadius, stage.spiralUnitRadius, stage.spiralUnitMargin, stage.spiralStartAngle})
        if (!std::isfinite(number))
            throw std::invalid_argument("a stage's layout numbers must be finite");
    float r = stage.spiralCenterRadius + stage.spiralUnitRadius + stage.spiralUnitMargin;
    const float spacing = 2 * stage.spiralUnitRadius + stage.spiralUnitMargin;
    if (spacing <= 0 || !std::isfinite(r) || !std::isfinite(spacing))
        throw std::invalid_argument("a stage's pieces need a positive size and margin");
    // A ring always holds one position at least, even when the pieces are larger than the ring; a
    // ring too large to count is never filled, so its size only needs to stay a number.
    auto ringSize = [&](float radius) {
        const float n = std::floor(2 * pi * radius / spacing);
        return !(n >= 1) ? 1 : n >= 1e9f ? 1'000'000'000 : static_cast<int>(n);
    };
    int n = ringSize(r);
    float angle = stage.spiralStartAngle;
    float step = 360.0f / static_cast<float>(n);
    points.reserve(static_cast<std::size_t>(count));
    for (long long i = 0; i < count; ++i) {
        points.emplace_back(r * std::cos(angle * degree), r * std::sin(angle * degree));
        angle += step;
        if (--n <= 0) {
            angle -= step / 2;
            r += spacing;
            n = ringSize(r);
            step = 360.0f / static_cast<float>(n);
        }
    }
    return points;
}

int DStage::GetPlacedUnits(const DStage& stage, UnitType type, int shape) {
    int n = 0;
    for (const auto& u : stage.units)
        if (u.type == type && (type != UnitType::Ball || u.shape == shape))
            ++n;
    return n;
}

int DStage::GetGenUnits(const DStage& s) {
    return s.genBall1 + s.genBall2 + s.genBall3 + s.genBall4 + s.genBall5 + s.genBall6 + s.genBall7 + s.genCoin +
           s.genKey + s.genBomb + s.genMinion + s.genStone;
}

bool DStage::UseBall(int grade) const {
    const bool flags[] = {useBall1, useBall2, useBall3, useBall4, useBall5, useBall6, useBall7};
    return grade >= 1 && grade <= 7 && flags[grade - 1];
}

int DStage::GenBall(int grade) const {
    const int counts[] = {genBall1, genBall2, genBall3, genBall4, genBall5, genBall6, genBall7};
    return grade >= 1 && grade <= 7 ? counts[grade - 1] : 0;
}
