#pragma once

#include <cstdint>

/// The kinds of run the game can be asked for.
enum class GameMode : std::int32_t {
    Default = 0,
    Tutorial = 1,
    LevelTutorial = 2,
    Level = 3,
};

/// The flags of the current run, shared by the screens. The player state's start-of-run reset
/// (`GameData::ResetInGameData`) clears them when the game scene starts.
namespace Game {

inline int continueCount = 0;
inline bool continuedByAd = false;
/// A reward was bought with a rewarded video.
inline bool passInterstitial = false;
/// The in-game screen is waiting for its loading panel.
inline bool waitSceneLoaging = false;
/// A run is on: set when the in-game screen starts, continues or retries one; cleared at game over.
inline bool isStarted = false;
inline bool willDie = false;
inline GameMode mode = GameMode::Default;
inline int levelId = 0;
/// The title screen opens the stage preview at once while this is set (the game-over panel's
/// restart button sets it).
inline bool openGameReady = false;

/// A run is on and neither ending, nor paused, nor behind an ad.
bool isPlaying();
bool isTutorial();
/// Records the run asked for; `clearData` also clears the saved in-game slot. Clears
/// `openGameReady`. Creates the player state when it does not exist yet.
void SetMode(GameMode mode, int levelId, bool clearData);

}  // namespace Game
