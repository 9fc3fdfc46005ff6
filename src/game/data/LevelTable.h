#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/data/DLevel.h"

namespace Tavik::VX1 {
struct GameTable;

/// The data version of the level table that this release ships. A device that stored another
/// reads the packaged table afresh once.
struct GameTableVersion {
    static constexpr int VERSION = 2;
};
}  // namespace Tavik::VX1

/// A read-only view of a "GameTable.bytes" buffer: levels sorted by number and found by binary
/// search, decoded only when asked for. The view keeps its bytes.
class LevelTable {
public:
    /// Takes the file's bytes; throws `std::runtime_error("Identifier failed")` when they are not
    /// a level table (too short, or another file identifier than "7KQ2").
    explicit LevelTable(std::vector<std::uint8_t> bytes);

    /// Number of levels; 0 when the table holds none.
    int levelTotal() const;
    /// Whether the table holds a level with this number.
    bool HasLevel(int id) const;
    /// The level with this number; throws `std::out_of_range` when the table lacks it, and
    /// `std::invalid_argument` when its mission text is missing or faulty.
    DLevel GetLevel(int id) const;
    /// The j-th level entry's number (0-based position in the sorted table).
    int LevelNumberAt(int j) const;

    const Tavik::VX1::GameTable& table() const { return *root; }

private:
    std::vector<std::uint8_t> buffer;
    const Tavik::VX1::GameTable* root = nullptr;
};

/// Writes a level table from level records, sorted by level number. The level compiler uses it.
std::vector<std::uint8_t> BuildLevelTable(const std::vector<DLevel>& levels);
