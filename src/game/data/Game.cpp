#include "game/data/Game.h"

#include "game/data/G.h"
#include "game/data/GameData.h"

namespace Game {

bool isPlaying() {
    return isStarted && !willDie && !G::isPaused && !G::isOpenedAds;
}

bool isTutorial() {
    return mode == GameMode::Tutorial;
}

void SetMode(GameMode newMode, int newLevelId, bool clearData) {
    mode = newMode;
    levelId = newLevelId;
    if (clearData)
        GameData::instance().ClearGameData();
    openGameReady = false;
}

}  // namespace Game
