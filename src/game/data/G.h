#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The process: its one-time start-up, the log hook that reports certain errors to analytics, and
/// the flags about pausing and open ads that every scene shares.
namespace G {

/// The first application resume after start has not come yet.
inline bool isFirstLoaded = true;
/// The one-time start-up has begun.
inline bool isInited = false;
/// An application pause during a run opens the pause panel.
inline bool usePausePanel = false;
/// The application was paused (cleared again on resume and when the pause, continue and game-over
/// panels close).
inline bool isPaused = false;
/// An interstitial or rewarded-video panel is open.
inline bool isOpenedAds = false;

/// The kinds of log line the hook is told about.
enum class LogType { Error, Assert, Warning, Log, Exception };

/// The one-time start-up of the process; only the first call does anything. In order: frame
/// settings, analytics and its second back end, the log hook, the review prompt, achievements,
/// the player state (which reads every stored value and loads the level table), the language, the
/// banner test of edge-anchored widgets, and the attribution service.
///
/// A step that throws ends the process: the error is written to the log and the process exits
/// with a failure status, since the game cannot run without what start-up makes.
void InitEngineSetting();
/// Frame settings: no vertical sync, 60 frames a second, the screen kept awake. The window and
/// the frame loop already run so; this is where a platform would differ.
void InitEngineSetting_Mobile();
void InitEngineSetting_Mobile_Android();
void InitEngineSetting_Mobile_iOS();

/// The log hook. Errors and exceptions whose text ("<type>: <condition>\n<stack trace>")
/// contains "Stale touch" are written again with the scene's name, and each distinct text is
/// reported to analytics as a custom exception once while it is among the last ten reported.
/// Everything else is ignored, and so are the lines the hook writes itself. `threaded` is for a
/// delivery inside the log itself, which may report but not write. Safe from any thread.
void OnLogMessageReceived(std::string_view condition, std::string_view stackTrace, LogType type, bool threaded = false);
/// The texts reported so far, oldest first, at most ten.
std::vector<std::string> logs();

}  // namespace G
