/*
 * Chooses the angle of a shot from what a Sight shows of the field. For the careful player,
 * BestFor samples the wheel all the way round; at each angle FirstContact finds what the piece
 * would meet and Judge turns that into a worth through JoinWorth, BlastWorth and RemovalWorth.
 * CarefulAim compares the current ball with the next one and adds a small error to the winner. The
 * Sight is only read, and the caller's random generator is the one state that changes. The worths
 * are relative weights, so changing one shifts its balance against the others.
 */
#include "autoplay/Players.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

namespace autoplay {

std::optional<PlayerKind> ParsePlayer(std::string_view name) {
    if (name == "careful")
        return PlayerKind::Careful;
    if (name == "random")
        return PlayerKind::Random;
    if (name == "monkey")
        return PlayerKind::Monkey;
    return std::nullopt;
}

// The inverse of ParsePlayer; "?" answers a value outside the enum.
std::string_view PlayerName(PlayerKind kind) {
    switch (kind) {
        case PlayerKind::Careful: return "careful";
        case PlayerKind::Random: return "random";
        case PlayerKind::Monkey: return "monkey";
    }
    return "?";
}

namespace {

// Both marks are negative so that they can't be mistaken for an index into `sight.pieces`. Test
// for them before using a hit as an index.
constexpr int noHit = -1;
constexpr int bossHit = -2;

/// What a shot meets first, and where the shot piece's centre is then.
struct Contact {
    int hit = noHit;
    glm::vec2 at{0};
};

/// The first circle that a piece of `radius`, flying from the wheel at `degrees` straight toward
/// the centre, touches on its way there. Past the centre the field's pull bends the flight: what
/// it meets there is anyone's guess, so it counts as nothing.
Contact FirstContact(const Sight& sight, float degrees, float radius) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const glm::vec2 start = glm::vec2(std::cos(a), std::sin(a)) * sight.wheelRadius;
    const glm::vec2 dir = -glm::normalize(start);
    // The search ends one shot radius past the centre. With no hit, `at` is that end point.
    float best = sight.wheelRadius + radius;
    Contact contact;
    auto test = [&](glm::vec2 centre, float r, int id) {
        const glm::vec2 w = start - centre;
        const float b = glm::dot(w, dir);
        const float reach = radius + r;
        // Solves |w + t*dir| = reach for t; a negative `disc` means the path passes the circle by.
        // With a wheel radius of 10, a shot of radius 1 at 0 degrees and a circle of radius 1 at
        // (2, 0): w = (8, 0), b = -8, disc = 4 and t = 8 - 2 = 6, so the shot stops at (4, 0).
        const float disc = b * b - glm::dot(w, w) + reach * reach;
        if (disc < 0)
            return;
        const float t = -b - std::sqrt(disc);
        // A negative t is a circle behind the start or already overlapping it, and is skipped. On
        // equal distances the later test wins, so the boss, tested last, beats a piece.
        if (t >= 0 && t <= best) {
            best = t;
            contact.hit = id;
        }
    };
    for (std::size_t i = 0; i < sight.pieces.size(); ++i)
        test(sight.pieces[i].pos, sight.pieces[i].radius, static_cast<int>(i));
    if (sight.boss)
        test(sight.boss->pos, sight.boss->radius, bossHit);
    contact.at = start + dir * best;
    return contact;
}

bool Wanted(const Sight& sight, int grade) {
    // The range check comes first because the grade is used as an index.
    return grade >= 1 && grade <= 7 && sight.wantsBalls[static_cast<std::size_t>(grade)] > 0;
}

// Pieces still growing, or with a marker other than Attack, neither join a group nor pass the link
// on.
bool Links(const SeenPiece& p) {
    return !p.growing && (p.marker == UnitBehaviorType::None || p.marker == UnitBehaviorType::Attack);
}

/// What removing `p` is worth toward the missions and the board.
float RemovalWorth(const Sight& sight, const SeenPiece& p) {
    switch (p.kind) {
        case UnitType::Ball: return Wanted(sight, p.grade) ? 3.0f : 1.0f;
        case UnitType::Key: return sight.wantsKeys ? 6.0f : 1.0f;
        case UnitType::Minion: return 2.0f;
        case UnitType::Stone: return 1.5f;
        case UnitType::Coin: return 1.5f;
        default: return 1.0f;
    }
}

/// The worth of a blast of `reach` around `centre`: markers come off, the rest goes.
float BlastWorth(const Sight& sight, glm::vec2 centre, float reach) {
    // Starts at 1, so a blast that reaches nothing still has some worth. Reach is measured to the
    // centres of the pieces: one frozen stone and one plain minion in reach give 1 + 1 + 2 = 4.
    float worth = 1;
    for (const SeenPiece& p : sight.pieces) {
        if (glm::distance(p.pos, centre) > reach)
            continue;
        if (p.marker == UnitBehaviorType::Freeze || p.marker == UnitBehaviorType::Anchor)
            worth += 1;
        else
            worth += RemovalWorth(sight, p) + (p.marker == UnitBehaviorType::Attack && sight.boss ? 3.0f : 0.0f);
    }
    return worth;
}

/// The worth of the piece coming to rest at `at` and joining those of its kind and grade there.
float JoinWorth(const Sight& sight, UnitType kind, int grade, glm::vec2 at) {
    std::vector<bool> in(sight.pieces.size(), false);
    std::vector<std::size_t> group;
    for (std::size_t i = 0; i < sight.pieces.size(); ++i) {
        const SeenPiece& p = sight.pieces[i];
        if (p.kind == kind && p.grade == grade && Links(p) && glm::distance(p.pos, at) <= sight.linkReach) {
            in[i] = true;
            group.push_back(i);
        }
    }
    // `group` is also the queue: it grows while the loop runs, so the search spreads from link to
    // link until no new piece is in reach. `in` keeps a piece from being added twice.
    for (std::size_t k = 0; k < group.size(); ++k) {
        const glm::vec2 from = sight.pieces[group[k]].pos;
        for (std::size_t i = 0; i < sight.pieces.size(); ++i) {
            const SeenPiece& p = sight.pieces[i];
            if (!in[i] && p.kind == kind && p.grade == grade && Links(p) &&
                glm::distance(p.pos, from) <= sight.linkReach) {
                in[i] = true;
                group.push_back(i);
            }
        }
    }
    // The shot itself counts as one, so two linked pieces on the field already make a group of
    // three.
    const int size = static_cast<int>(group.size()) + 1;
    const bool missionGrade = kind == UnitType::Ball && Wanted(sight, grade);
    if (size < 3)
        return size == 2 ? 1.0f + (missionGrade ? 1.0f : 0.0f) : 0.2f;
    // Two plain unwanted balls joined by a third give 3 + 2*3 + 1 + 1 = 11. If the missions want
    // their grade, it is 9 + 2*(3 + 1) + 2 = 19.
    float worth = 3 + 2.0f * static_cast<float>(size);
    if (size >= 5)
        worth += 2;
    // Collected first and scored afterwards, so a neighbour in reach of several members counts
    // once.
    std::vector<bool> nearby(sight.pieces.size(), false);
    for (std::size_t m : group) {
        const SeenPiece& member = sight.pieces[m];
        worth += RemovalWorth(sight, member) + (missionGrade ? 1.0f : 0.0f);
        if (member.marker == UnitBehaviorType::Attack && sight.boss)
            worth += sight.boss->attackable && sight.wantsBoss ? 5.0f : 1.0f;
        for (std::size_t i = 0; i < sight.pieces.size(); ++i)
            if (!in[i] && !nearby[i] && glm::distance(sight.pieces[i].pos, member.pos) <= sight.blastReach)
                nearby[i] = true;
    }
    if (missionGrade)
        worth += 2;
    // Removals shake their neighbours: bombs go off, stones break, ice and anchors come off.
    for (std::size_t i = 0; i < sight.pieces.size(); ++i) {
        if (!nearby[i])
            continue;
        const SeenPiece& p = sight.pieces[i];
        if (p.kind == UnitType::Bomb)
            worth += BlastWorth(sight, p.pos, sight.bombReach);
        else if (p.kind == UnitType::Stone || p.marker == UnitBehaviorType::Freeze ||
                 p.marker == UnitBehaviorType::Anchor)
            worth += 1;
    }
    return worth;
}

struct Judged {
    int hit = noHit;
    float value = 0;
};

// A miss gets -0.5, below any hit, since the lowest of those is the 0.2 of a piece that joins
// nothing.
Judged Judge(const Sight& sight, UnitType kind, int grade, float degrees) {
    const Contact c = FirstContact(sight, degrees, sight.currentRadius);
    if (c.hit == noHit)
        return {noHit, -0.5f};
    if (kind == UnitType::Bomb)
        return {c.hit, BlastWorth(sight, c.at, sight.bombReach)};
    // Must come before the lookup in `pieces`, where bossHit is no valid index. The boss exists
    // here, as FirstContact reports this hit only after finding one.
    if (c.hit == bossHit) {
        if (sight.boss->attackable)
            return {c.hit, sight.wantsBoss ? 9.0f : 0.5f};
        return {c.hit, JoinWorth(sight, kind, grade, c.at)};
    }
    const SeenPiece& h = sight.pieces[static_cast<std::size_t>(c.hit)];
    if (kind == UnitType::Ball && h.marker != UnitBehaviorType::Anchor) {
        // Tested before the kind, so a frozen minion is worth 1.5 and not the 3 of a free one.
        if (h.marker == UnitBehaviorType::Freeze)
            return {c.hit, 1.5f + (h.kind == UnitType::Key && sight.wantsKeys ? 2.0f : 0.0f)};
        if (h.kind == UnitType::Minion || h.kind == UnitType::Coin || h.kind == UnitType::Key)
            return {c.hit,
                    1.0f + RemovalWorth(sight, h) + (h.marker == UnitBehaviorType::Attack && sight.boss ? 3.0f : 0.0f)};
        if (h.kind == UnitType::Bomb)
            return {c.hit, BlastWorth(sight, h.pos, sight.bombReach)};
    }
    // Reached by shots that aren't balls, and by balls that meet another ball, a stone or anything
    // anchored: the piece is judged by what it would join at the point of contact.
    return {c.hit, JoinWorth(sight, kind, grade, c.at)};
}

constexpr int samples = 720;
constexpr float step = 360.0f / samples;

struct Choice {
    float degrees = 0;
    float value = -1e9f;
};

/// The best opening for the piece: runs of neighbouring angles that meet the same piece with the
/// same worth, each aimed at its middle; a narrow run is worth less, since a hand may miss it.
Choice BestFor(const Sight& sight, UnitType kind, int grade, std::mt19937& chance) {
    std::vector<Judged> judged(samples);
    for (int i = 0; i < samples; ++i)
        judged[static_cast<std::size_t>(i)] = Judge(sight, kind, grade, static_cast<float>(i) * step);
    auto same = [](const Judged& a, const Judged& b) { return a.hit == b.hit && std::abs(a.value - b.value) < 1e-4f; };
    // Start the walk at a change, so that no run is cut in two at angle 0.
    int first = 0;
    // If samples 716 to 719 and 0 to 3 are alike, the walk starts at 4 and meets them last as one
    // run of eight, with its middle at (716 + 3.5) * 0.5 = 359.75 degrees.
    while (first < samples && same(judged[static_cast<std::size_t>(first)],
                                   judged[static_cast<std::size_t>((first + samples - 1) % samples)]))
        ++first;
    // No change anywhere: the full circle is a single run.
    if (first == samples)
        first = 0;
    std::vector<Choice> best;
    for (int done = 0; done < samples;) {
        const int begin = first + done;
        const Judged& j = judged[static_cast<std::size_t>(begin % samples)];
        int width = 1;
        // Compares with the first sample of the run, not the previous one, so small differences
        // can't add up along it.
        while (done + width < samples && same(judged[static_cast<std::size_t>((begin + width) % samples)], j))
            ++width;
        done += width;
        const float span = static_cast<float>(width) * step;
        // Full worth from 2 degrees, which is four samples; a run of two samples keeps half.
        const float value = j.value * std::min(1.0f, span / 2.0f);
        const float middle = std::fmod((static_cast<float>(begin) + static_cast<float>(width - 1) / 2) * step, 360.0f);
        // Clearly better values restart the list and near-equal ones join it, so ties are settled
        // by chance. The first run fills the list, so the pick below has something to choose from.
        if (best.empty() || value > best.front().value + 1e-3f)
            best = {{middle, value}};
        else if (value > best.front().value - 1e-3f)
            best.push_back({middle, value});
    }
    std::uniform_int_distribution<std::size_t> pick(0, best.size() - 1);
    return best[pick(chance)];
}

}  // namespace

// Judges the exact angle, without the cut that BestFor makes for narrow openings.
float ShotValue(const Sight& sight, UnitType kind, int grade, float degrees) {
    return Judge(sight, kind, grade, degrees).value;
}

Aim CarefulAim(const Sight& sight, std::mt19937& chance) {
    Choice choice = BestFor(sight, sight.current, sight.currentGrade, chance);
    bool swap = false;
    if (sight.nextGrade && sight.current == UnitType::Ball) {
        const Choice other = BestFor(sight, UnitType::Ball, *sight.nextGrade, chance);
        // A swap has to gain more than a full point, so near-equal balls are left as they are.
        if (other.value > choice.value + 1.0f) {
            choice = other;
            swap = true;
        }
    }
    // The spread is 0.4 degrees, so about 99 shots in 100 land within 1 degree of the angle, half
    // the width at which BestFor stops cutting the worth.
    std::normal_distribution<float> hand(0.0f, 0.4f);
    // Adding 360 before the remainder brings a slightly negative angle back into range: -0.3
    // becomes 359.7.
    return {std::fmod(choice.degrees + hand(chance) + 360.0f, 360.0f), swap};
}

Aim RandomAim(std::mt19937& chance) {
    std::uniform_real_distribution<float> any(0.0f, 360.0f);
    return {any(chance), false};
}

}  // namespace autoplay
