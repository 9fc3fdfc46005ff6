// The player's stored state, damaged value by value and with the check entries redone as another
// writer would: the state still loads, and what the screens read of it holds together.
#include <gtest/gtest.h>

#include "engine/Mutations.h"
#include "game/data/GameDataFixture.h"
#include "game/data/GameDataKeys.h"
#include "platform/LogCapture.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace Store = Tavik::EncryptedPrefStore;
using namespace GameDataKeys;

namespace {

using MutatedPlayerStateTest = GameDataTest;

// Has no expectations on values: a round passes when loading and the reads after it raise no
// exception. The store isn't reset between rounds, so damage piles up and later rounds meet
// several bad values together.
TEST_F(MutatedPlayerStateTest, ADamagedStateLoadsAndReadsAsItsValuesSay) {
    {
        // The block ends the first player state before the damage starts, so later loads work from
        // the stored values alone.
        auto player = GameData::Load();
        player->IncrCoin(1200, false);
        player->IncrItemBomb(2, true);
        player->AddUnit(4);
        player->SetLastClearedLevel(2, true);
        player->ClaimRewardLevel(5);
        player->SetGameData("level=2;shots=7");
    }
    const std::string_view ints[] = {
        COIN,       COIN_QUEUE, ITEM_BOMB, ITEM_BOMB_QUEUE, SELECTED_UNIT, LAST_PLAYED_LEVEL, LAST_CLEARED_LEVEL,
        SCORE_BEST, STARS,      USE_SFX,   NO_ADS};
    const std::string_view texts[] = {UNITS, NEW_UNITS, CLAIMED_REWARD_LEVEL, CLAIMED_REWARD_STAR, GAMEDATA};
    // The smallest int is written as a subtraction because 2147483648 doesn't fit an int as a
    // literal.
    const int extremes[] = {0, -1, 1, -2147483647 - 1, 2147483647, 1000000, -1000000};

    LogCapture log;
    Mutator mutate(101, {"A", "AAAA", "////", "=", "|", "+"});
    for (int i = 0, n = Mutator::Count(400); i < n; ++i) {
        const std::string_view key = texts[mutate.Below(static_cast<int>(std::size(texts)))];
        // The stored text is read straight from the prefs but written back through the store, so
        // the damaged value arrives with a matching check entry and isn't simply thrown out as
        // tampered.
        Store::SetString(key, mutate(prefs->GetString(key)));
        const std::string_view number = ints[mutate.Below(static_cast<int>(std::size(ints)))];
        // About one draw in three takes an extreme; the others fall between -1000 and 999, near
        // the values real play produces.
        Store::SetInt(number, mutate.Below(3) == 0 ? extremes[mutate.Below(static_cast<int>(std::size(extremes)))]
                                                   : mutate.Below(2000) - 1000);
        auto player = GameData::Load();
        player->GetGameData();
        player->GetNextLevel();
        // The selected unit may now be any number, so this asks about units that don't exist.
        player->IsUnlockedUnit(player->GetSelectedUnit());
        player->ApplyRewardQueue();
    }
}

}  // namespace
