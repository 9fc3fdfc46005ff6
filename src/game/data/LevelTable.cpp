/*
 * Writes level records into a FlatBuffers buffer and reads them back. BuildLevelTable sorts the
 * entries by level number, which the binary search behind HasLevel and GetLevel depends on.
 * LevelTable verifies the bytes once in its constructor and from then on reads them in place
 * through root. Missions are stored as one text joined with '|', and stages as one string each.
 */
#include "game/data/LevelTable.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/data/GameTable_generated.h"
#include "game/data/RecordText.h"

using Tavik::VX1::GameTable;
using Tavik::VX1::KLevel;

LevelTable::LevelTable(std::vector<std::uint8_t> bytes) : buffer(std::move(bytes)) {
    // The identifier occupies bytes 4 to 7 of the buffer, so the size must be tested before it is
    // read.
    if (buffer.size() < 8 || !Tavik::VX1::GameTableBufferHasIdentifier(buffer.data()))
        throw std::runtime_error("Identifier failed");
    // Verification checks the offsets inside the buffer against its bounds, so the accessors used
    // later need no such checks of their own.
    flatbuffers::Verifier verifier(buffer.data(), buffer.size());
    if (!Tavik::VX1::VerifyGameTableBuffer(verifier))
        throw std::runtime_error("Identifier failed");
    // root points into buffer's storage, so buffer must not be changed or resized after this.
    root = Tavik::VX1::GetGameTable(buffer.data());
}

int LevelTable::levelTotal() const {
    return root->Levels() ? static_cast<int>(root->Levels()->size()) : 0;
}

bool LevelTable::HasLevel(int id) const {
    return root->Levels() && root->Levels()->LookupByKey(id);
}

int LevelTable::LevelNumberAt(int j) const {
    // Also covers a table without a level vector: levelTotal is then 0, every j is refused and
    // Levels() is not dereferenced.
    if (j < 0 || j >= levelTotal())
        throw std::out_of_range(fmt::format("the level table has no entry {}", j));
    return root->Levels()->Get(static_cast<flatbuffers::uoffset_t>(j))->Level();
}

// Decodes a fresh record on every call. Absent stars or stages are skipped without an error, but a
// missing mission text throws.
DLevel LevelTable::GetLevel(int id) const {
    const KLevel* entry = root->Levels() ? root->Levels()->LookupByKey(id) : nullptr;
    if (!entry)
        throw std::out_of_range(fmt::format("the level table has no level {}", id));
    DLevel level(entry->Level());
    level.move = entry->Move();
    if (entry->Stars())
        level.stars.assign(entry->Stars()->begin(), entry->Stars()->end());
    if (!entry->Mission())
        throw std::invalid_argument(fmt::format("level {} has no mission", id));
    for (auto piece : RecordText::Split(entry->Mission()->string_view(), '|'))
        level.mission.push_back(DMission::Create(piece));
    if (entry->Stage())
        for (const auto* s : *entry->Stage())
            level.stages.push_back(s->str());
    return level;
}

std::vector<std::uint8_t> BuildLevelTable(const std::vector<DLevel>& levels) {
    flatbuffers::FlatBufferBuilder b;
    std::vector<flatbuffers::Offset<KLevel>> entries;
    for (const auto& level : levels) {
        // Strings and vectors must be complete before their table is begun, because FlatBuffers
        // does not allow nested construction; the arguments of CreateKLevel below are likewise
        // evaluated first.
        std::vector<flatbuffers::Offset<flatbuffers::String>> stages;
        for (const auto& s : level.stages)
            stages.push_back(b.CreateString(s));
        const std::string mission =
            RecordText::Join(level.mission, "|", [](const DMission& m) { return m.ToString(); });
        entries.push_back(Tavik::VX1::CreateKLevel(b, level.level, level.move, b.CreateVector(level.stars),
                                                   b.CreateString(mission), b.CreateVector(stages)));
    }
    // Sorts the entries by their key, the level number, so callers may pass the levels in any
    // order.
    auto table = Tavik::VX1::CreateGameTable(b, b.CreateVectorOfSortedTables(&entries));
    Tavik::VX1::FinishGameTableBuffer(b, table);
    // Copies the bytes out, since the builder releases its memory when the function returns.
    return {b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize()};
}
