// The play field's pop-ups: score and combo numbers, the combo banner and the clear banner.
#include "engine/core/Log.h"
#include "game/field/GameEnvironment.h"

void GameEnvironment::SpawnComboEffect(int amount, VUnit& unit) {
    (void)amount, (void)unit;
}

void GameEnvironment::SpawnScoreEffect(int amount, VUnit& unit) {
    (void)amount, (void)unit;
}

void GameEnvironment::SpawnClearEffect(engine::Callback<> onFinished) {
    onFinished();
}

void GameEnvironment::SpawnComboConfettiEffect() {}

void GameEnvironment::PlacePopup(engine::Object& popup, VUnit& unit) {
    (void)popup, (void)unit;
}
