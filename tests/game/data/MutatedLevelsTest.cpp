// Damaged level tables and stage texts: each is refused with a clear error or read as a level that
// can be laid out, never a crash or a hang.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Mutations.h"
#include "game/data/GameDataFixture.h"
#include "game/data/LevelSource.h"
#include "game/data/RecordText.h"
#include "services/providers/StreamingAssetProvider.h"

namespace {

/// The levels that ship with the game.
std::vector<DLevel> ShippedLevels() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GORPY_CONTENT_DIR) / "levels"))
        if (entry.path().extension() == ".yaml")
            files.push_back(entry.path());
    // A directory iterator gives its entries in no particular order. Sorting keeps the levels, and
    // with them the test rounds, the same on each machine.
    std::sort(files.begin(), files.end());
    std::vector<DLevel> levels;
    for (const auto& file : files)
        levels.push_back(LevelSource::Compile(LevelSource::Read(file, file.filename().string())));
    return levels;
}

/// Serves whatever table the test holds.
class HeldTable : public Tavik::StreamingAssetProviderImpl {
public:
    Tavik::Bytes bytes;
    // The requested name is ignored, and the bytes are copied out, so a test can swap the table
    // between loads.
    std::optional<Tavik::Bytes> ReadBytes(std::string_view, bool) override { return bytes; }
};

// Puts a table held in memory where the game expects its shipped one. A test sets held->bytes and
// calls PlayableLevels, which loads a new GameData each time and so sees the latest bytes.
class MutatedLevelsTest : public GameDataTest {
protected:
    MutatedLevelsTest() {
        engine::Log::SetEcho(false);
        auto owned = std::make_unique<HeldTable>();
        // The raw pointer is taken before ownership moves to the provider. It stays valid until
        // the destructor resets the provider.
        held = owned.get();
        Tavik::StreamingAssetProvider::SetImpl(std::move(owned));
    }
    ~MutatedLevelsTest() override { Tavik::StreamingAssetProvider::SetImpl(nullptr); }

    /// Reads every level of the held table as the game does, and lays out each stage of those that
    /// read. Answers how many levels could be played; fails the test on anything but a clear error.
    int PlayableLevels() {
        std::unique_ptr<GameData> state;
        try {
            state = GameData::Load();
            // Asked inside the try so that an error raised while counting the levels is treated as
            // a refusal too, not only one raised by Load.
            state->levelTotal();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Identifier failed");
            return 0;
        }
        int playable = 0;
        for (int j = 0; j < state->levelTotal(); ++j) {
            try {
                // Goes from position to number to level, because a damaged table may hold any
                // numbers and counting from 1 could miss entries.
                DLevel level = state->GetLevel(state->gameTable().LevelNumberAt(j));
                for (int s = 1; s <= static_cast<int>(level.stages.size()); ++s) {
                    const auto positions = DStage::MakePositions({0, 0}, level.GetStage(s));
                    // Bounds the work a damaged count can cause: a layout may be refused, but must
                    // not grow without limit.
                    EXPECT_LE(positions.size(), 10'000u);
                    for (const auto& p : positions)
                        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                }
                // Reached once every stage of the level has parsed and been laid out. The two
                // exceptions caught below are the clear errors a bad level may raise; they leave
                // it uncounted and the loop goes on. Any other exception escapes and fails the
                // test.
                ++playable;
            } catch (const std::invalid_argument&) {
            } catch (const std::out_of_range&) {
            }
        }
        return playable;
    }

    HeldTable* held = nullptr;
    // Member initialisers run before the constructor's body, so the shipped levels are compiled
    // before the provider is replaced.
    const std::vector<DLevel> shipped = ShippedLevels();
};

TEST_F(MutatedLevelsTest, ADamagedLevelTableIsRefusedOrReadLevelByLevel) {
    const Tavik::Bytes valid = BuildLevelTable(shipped);
    held->bytes = valid;
    // The undamaged table must play in full first; otherwise the later counts would say nothing
    // about the damage.
    ASSERT_EQ(PlayableLevels(), static_cast<int>(shipped.size()));

    Mutator mutate(11);
    int loaded = 0;
    for (int i = 0, n = Mutator::Count(2000); i < n; ++i) {
        held->bytes = mutate(valid);
        // Adds 1 for a table with at least one playable level, however many it has, so this counts
        // tables and not levels.
        loaded += PlayableLevels() > 0;
    }
    EXPECT_GT(loaded, 0) << "some damage leaves levels to play";
}

TEST_F(MutatedLevelsTest, ADamagedStageTextIsRefusedOrLaidOut) {
    // The snippets are the separators of the stage text plus numbers at or beyond the limits of
    // int and float, so the damage often lands on the parser's edge cases instead of being mere
    // noise.
    Mutator mutate(12, {"|", ",",          ":",           "-",        "0",    "1",     "7",   "9",   ".",     "B",
                        "U", "2147483647", "-2147483648", "99999999", "1e30", "-1e30", "nan", "inf", "1e-30", " "});
    int playable = 0, n = Mutator::Count(3000);
    for (int i = 0; i < n; ++i) {
        // Goes round the shipped levels by the remainder of i. The level is a copy, so damage
        // doesn't build up from one round to the next.
        DLevel level = shipped[static_cast<std::size_t>(i) % shipped.size()];
        auto& stage = level.stages[static_cast<std::size_t>(mutate.Below(static_cast<int>(level.stages.size())))];
        stage = mutate(stage);
        // The table is built around the damaged text, so its own framing is intact and the damage
        // reaches the stage parser.
        held->bytes = BuildLevelTable({level});
        // The table holds one level, so each round adds 0 or 1 and the total can be compared with
        // n.
        playable += PlayableLevels();
    }
    // Both outcomes must occur: if no text were playable, or all of them, the damage would be too
    // strong or too weak to test anything.
    EXPECT_GT(playable, 0);
    EXPECT_LT(playable, n);
}

}  // namespace

namespace {

TEST_F(MutatedLevelsTest, StageTextsAtTheEdgesOfTheirNumbers) {
    // The playable stage with one field replaced.
    const auto with = [](std::initializer_list<std::pair<int, std::string>> changes) {
        // Fields count from 0: field 3 holds the spiral's numbers, 4 the piece count and 5 the
        // blocked positions. The pieces are copied into strings so that they can be replaced one
        // by one.
        auto fields = RecordText::Split(kPlayableStage, '|');
        std::vector<std::string> parts(fields.begin(), fields.end());
        for (const auto& [field, value] : changes)
            parts[static_cast<std::size_t>(field)] = value;
        std::string text;
        // The separator goes before each part but the first, so empty fields keep their place and
        // the field count stays the same.
        for (std::size_t i = 0; i < parts.size(); ++i)
            text += (i ? "|" : "") + parts[i];
        return text;
    };
    // The limit applies to the count plus the blocked positions: 997 and three blocked make 1000,
    // which still plays. With 2147483647 and one blocked position an int sum would overflow to a
    // negative number and could pass for an empty layout, so that case must be refused. A negative
    // count by itself is accepted and lays out nothing.
    const struct {
        const char* what;
        std::string stage;
        bool playable;
    } cases[] = {
        {"a count beyond any board", with({{4, "99999999"}}), false},
        {"a count at the top of the numbers", with({{4, "2147483647"}}), false},
        {"a count that wraps round with its blocked positions", with({{4, "2147483647"}, {5, "3"}}), false},
        {"an endless radius", with({{3, "inf,0.500,0.050,90.000,0.070"}}), false},
        {"a radius that is no number", with({{3, "nan,0.500,0.050,90.000,0.070"}}), false},
        {"a piece size that is no number", with({{3, "1.100,nan,0.050,90.000,0.070"}}), false},
        {"an endless start angle", with({{3, "1.100,0.500,0.050,inf,0.070"}}), false},
        {"a ring too large to count", with({{3, "1e30,0.500,0.050,90.000,0.070"}}), true},
        {"a negative count: an empty layout", with({{4, "-5"}}), true},
        {"the most positions a layout may have", with({{4, "997"}, {5, "1,2,3"}}), true},
    };
    for (const auto& c : cases) {
        held->bytes = BuildLevelTable({DLevel(1, 20, {100, 200, 300}, {{MissionType::Boss, 1}}, {c.stage})});
        // The level has a single stage, so the answer is 1 when that stage reads and 0 when it is
        // refused.
        EXPECT_EQ(PlayableLevels(), c.playable ? 1 : 0) << c.what;
    }
}

}  // namespace
