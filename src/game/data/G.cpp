#include "game/data/G.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/AchieveHelper.h"
#include "game/data/Constants.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "platform/analytics/CollectionSdk.h"
#include "services/achievements/AchieveControl.h"
#include "services/analytics/AnalyticControl.h"
#include "services/analytics/BeaconImpl.h"
#include "services/device/RateControl.h"
#include "ui/localization/LanguageSettings.h"
#include "ui/widgets/UISpan.h"

namespace G {
namespace {

constexpr std::string_view kWatched = "Stale touch";
constexpr std::size_t kRemembered = 10;

struct Reported {
    std::mutex mutex;
    std::deque<std::string> texts;
};
Reported& reported() {
    static Reported r;
    return r;
}

/// Set while the hook writes its own lines, so that it never reads them as new errors.
thread_local bool writingOwnLines = false;
std::thread::id mainThread;

std::string_view TypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

LogType TypeOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error: return LogType::Error;
        case engine::LogLevel::Warning: return LogType::Warning;
        case engine::LogLevel::Info: return LogType::Log;
    }
    return LogType::Log;
}

void OnMainThreadLog(engine::LogLevel level, const std::string& line) {
    OnLogMessageReceived(line, {}, TypeOf(level));
}

/// Runs inside the log's own delivery, on the writing thread. Lines of the main thread reach the
/// main-thread listener at once; those of other threads are reported here without waiting for
/// the next frame (their lines are written when the main thread hears them).
void OnThreadedLog(engine::LogLevel level, const std::string& line, void*) {
    if (std::this_thread::get_id() == mainThread)
        return;
    OnLogMessageReceived(line, {}, TypeOf(level), true);
}

void RunStartUp() {
    InitEngineSetting_Mobile();

    Tavik::StringMap analyticOptions;
    for (const auto& [key, value] : Constants::ANALYTIC_OPTIONS())
        analyticOptions.Set(key, value);
    Tavik::AnalyticControl::Init(analyticOptions);
    Tavik::BeaconImpl::InitOnly();

    mainThread = std::this_thread::get_id();
    engine::Log::AddListener(engine::Log::Listener(&OnMainThreadLog));
    engine::Log::SetThreadedListener(&OnThreadedLog, nullptr);

    Tavik::RateControl::instance().Init(GameSettings::instance().buildNumber);
    Tavik::Achievement::AchieveControl::instance().Init();
    AchieveHelper::Init();

    GameData::instance();

    Tavik::LanguageSettings::instance().Init();
    // Edge-anchored widgets keep clear of the banner only while banners can show.
    Tavik::UISpan::hasBanner = [] { return !GameData::instance().IsNoAds(); };

    if (auto attribution = platform::analytics::AttributionSdk::Installed())
        attribution->Start();
}

}  // namespace

void InitEngineSetting() {
    if (isInited)
        return;
    isInited = true;
    try {
        RunStartUp();
    } catch (const std::exception& e) {
        engine::Log::Error("G.InitEngineSetting:: start-up failed: {}", e.what());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

void InitEngineSetting_Mobile() {
    // The window already swaps without waiting for the display and keeps the screen awake, and the
    // frame loop paces itself at 60 frames a second; nothing is drawn with fog.
}

void InitEngineSetting_Mobile_Android() {}
void InitEngineSetting_Mobile_iOS() {}

void OnLogMessageReceived(std::string_view condition, std::string_view stackTrace, LogType type, bool threaded) {
    if (writingOwnLines)
        return;
    if (type != LogType::Error && type != LogType::Exception)
        return;
    const std::string text = fmt::format("{}: {}\n{}", TypeName(type), condition, stackTrace);
    if (text.find(kWatched) == std::string::npos)
        return;
    if (!threaded) {
        writingOwnLines = true;
        const std::string scene = engine::Engine::Exists() ? engine::Engine::Get().activeScene().key() : std::string();
        engine::Log::Error(scene);
        engine::Log::Error(text);
        writingOwnLines = false;
    }
    Reported& r = reported();
    std::lock_guard lock(r.mutex);
    for (const auto& seen : r.texts)
        if (seen == text)
            return;
    Tavik::AnalyticControl::RecordCustomException(std::string(TypeName(type)), std::string(condition),
                                                  std::string(stackTrace));
    r.texts.push_back(text);
    if (r.texts.size() > kRemembered)
        r.texts.pop_front();
}

std::vector<std::string> logs() {
    Reported& r = reported();
    std::lock_guard lock(r.mutex);
    return {r.texts.begin(), r.texts.end()};
}

}  // namespace G
