/*
 * Plays a game service for one local player out of two maps and a small text file. Sign-in is
 * booked on the timeline, which moves only when Update runs; the other calls work on the state at
 * once, and their results travel through Answer to the main-thread queue. Changes to the player,
 * scores or progress are followed by Save, and the constructor reads them back with Load. Being
 * signed in is not saved, so each run starts signed out. Screens and notices go to the viewer when
 * one is set, otherwise to the log.
 */
#include "platform/gameservice/LocalGameService.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "engine/core/Callback.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/Files.h"
#include "platform/device/MainThreadQueue.h"

namespace platform::gameservice {
namespace {

// One record a line, fields separated by tabs; tabs, line breaks and backslashes inside a field
// are written as \t, \n and \\.
std::string Escape(const std::string& field) {
    // Without escaping, a tab inside a name would add a field, and Load would skip the record
    // because it wants exactly three.
    std::string out;
    for (char c : field) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// Splits and unescapes in one pass, so an escaped tab stays inside its field. An empty line still
// gives one empty field, which is why Load can read f[0] unchecked. A lone backslash at the end of
// the line is kept as it is.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char n = line[++i];
            fields.back() += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Succeeds only when the number takes up the whole text: "12" passes, "12x" and an empty text
// fail.
template <class T>
bool Parse(const std::string& text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Draws 12 hexadecimal digits, 48 random bits, straight from the random device.
std::string NewPlayerId() {
    std::random_device device;
    std::uniform_int_distribution<std::uint32_t> digit(0, 15);
    std::string id = "local-";
    for (int i = 0; i < 12; ++i)
        id += "0123456789abcdef"[digit(device)];
    return id;
}

}  // namespace

LocalGameService::LocalGameService(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {
    Load();
}

void LocalGameService::Attach(engine::Engine& engine) {
    engine.AddStage(engine::Stage::Animation,
                    engine::Callback<>(this, [this] { Update(engine::Time::realtimeSinceStartup()); }));
}

void LocalGameService::Update(double now) {
    timeline.Advance(now);
}

void LocalGameService::SetViewer(ScreenViewer screenViewer) {
    viewer = std::move(screenViewer);
}

std::shared_ptr<ServiceScreen> LocalGameService::screen() const {
    // A closed screen stays in `shown` until the next Open replaces it, so openness is checked
    // here.
    return shown && shown->isOpen() ? shown : nullptr;
}

void LocalGameService::Activate(bool debugLog) {
    isActivated = true;
    if (debugLog)
        engine::Log::Info("[LocalGameService] activated");
}

// With answersFromWorker the extra thread does nothing but post, and it is joined before this
// returns. Either way the answer itself waits in the queue for a drain.
void LocalGameService::Answer(std::function<void()> answer) {
    engine::Callback<> guarded(this, std::move(answer));
    auto post = [guarded] { MainThreadQueue::Shared().Post([guarded] { guarded(); }); };
    if (script.answersFromWorker)
        std::thread(post).join();
    else
        post();
}

// A player who is already signed in gets true without the delay. Otherwise the outcome is decided
// when the booking falls due: script.signIn is read again then, so a change made during the wait
// counts.
void LocalGameService::Authenticate(std::function<void(bool)> answer) {
    auto reply = [this, answer](bool ok) {
        if (answer)
            Answer([answer, ok] { answer(ok); });
    };
    if (signedIn) {
        reply(true);
        return;
    }
    if (script.signIn == SignIn::NeverAnswers)
        return;
    // The delay counts from the last Update: with the clock at 10.0 and a delay of 0.3, the
    // sign-in falls due at 10.3. The timeline is a member, so bookings that capture `this` are
    // destroyed with the service.
    timeline.After(script.signInSeconds, [this, reply] {
        if (script.signIn != SignIn::Succeeds) {
            reply(false);
            return;
        }
        // The id is made once and then comes from memory or the file. Changing script.playerName
        // later does not rename an existing player.
        if (playerId.empty()) {
            playerId = NewPlayerId();
            playerName = script.playerName;
        }
        // Must be set before Notify, which takes the notice's player from LocalUserName; that is
        // empty while signed out.
        signedIn = true;
        Save();
        Notify(ServiceScreen::Kind::SignedIn, "Signed in as " + playerName);
        reply(true);
    });
}

void LocalGameService::SignOut() {
    if (!signedIn)
        return;
    // Cleared before the notice is built, so the notice carries no player name. The id, scores and
    // progress stay for the next sign-in.
    signedIn = false;
    Notify(ServiceScreen::Kind::SignedOut, "Signed out");
}

void LocalGameService::ReportScore(std::int64_t value, const std::string& leaderboardId,
                                   std::function<void(bool)> answer) {
    const bool ok = signedIn && !script.reportsFail && !leaderboardId.empty();
    if (ok) {
        // emplace leaves an existing entry alone, so the larger value is then kept: 50 followed by
        // 30 stays 50. The lower report is still answered with true.
        auto [it, added] = bestScores.emplace(leaderboardId, value);
        if (!added)
            it->second = std::max(it->second, value);
        Save();
    }
    if (answer)
        Answer([answer, ok] { answer(ok); });
}

void LocalGameService::ReportProgress(const std::string& achievementId, double percent,
                                      std::function<void(bool)> answer) {
    // The self-comparison is false only for NaN, which clamp would let through into the saved
    // progress.
    const bool ok = signedIn && !script.reportsFail && !achievementId.empty() && percent == percent;
    if (ok) {
        // Stored progress stays within 0 to 100 and does not fall: 40 followed by 25 stays 40, and
        // 120 is stored as 100.
        const double clamped = std::clamp(percent, 0.0, 100.0);
        auto [it, added] = progress.emplace(achievementId, clamped);
        if (!added)
            it->second = std::max(it->second, clamped);
        Save();
    }
    if (answer)
        Answer([answer, ok] { answer(ok); });
}

void LocalGameService::LoadAchievements(std::function<void(const std::vector<AchievementState>&)> answer) {
    std::vector<AchievementState> list;
    // Only achievements with stored progress can be listed; the service has no catalogue of the
    // others. A signed-out caller gets an empty list.
    if (signedIn)
        for (const auto& [id, percent] : progress)
            list.push_back({id, percent, percent >= 100});
    if (answer)
        Answer([answer, list] { answer(list); });
}

void LocalGameService::LoadUsers(const std::vector<std::string>& userIds,
                                 std::function<void(const std::vector<UserProfile>&)> answer) {
    std::vector<UserProfile> profiles;
    // The local player is the one user known here. Other ids are left out, so the answer can be
    // shorter than the request.
    if (signedIn && std::find(userIds.begin(), userIds.end(), playerId) != userIds.end())
        profiles.push_back({playerId, playerName, "", false});
    if (answer)
        Answer([answer, profiles] { answer(profiles); });
}

// Fills the query before returning; only the answer is deferred. A board without a score still
// answers true with empty results, while a null query or a signed-out player answers false and
// leaves the query untouched.
void LocalGameService::LoadScores(std::shared_ptr<LeaderboardQuery> query, std::function<void(bool)> answer) {
    bool ok = false;
    if (query && signedIn) {
        ok = true;
        query->scores.clear();
        query->localUserScore.reset();
        query->maxRange = 0;
        if (auto it = bestScores.find(query->id); it != bestScores.end()) {
            const Score mine{query->id, playerId, 1, it->second};
            query->localUserScore = mine;
            query->maxRange = 1;
            // The single entry has rank 1, so a query from rank 2 gets no scores, yet still gets
            // localUserScore and a maxRange of 1.
            if (query->from <= 1 && query->count >= 1)
                query->scores.push_back(mine);
        }
    }
    if (answer)
        Answer([answer, ok] { answer(ok); });
}

void LocalGameService::LoadScores(const std::string& leaderboardId,
                                  std::function<void(const std::vector<Score>&)> answer) {
    std::vector<Score> scores;
    if (signedIn)
        if (auto it = bestScores.find(leaderboardId); it != bestScores.end())
            scores.push_back({leaderboardId, playerId, 1, it->second});
    if (answer)
        Answer([answer, scores] { answer(scores); });
}

void LocalGameService::ShowLeaderboardUI() {
    std::vector<std::string> rows;
    std::vector<ScreenEntry> entries;
    for (const auto& [board, value] : bestScores) {
        rows.push_back(fmt::format("{}: 1. {} {}", board, playerName, value));
        entries.push_back({board, "1. " + playerName, std::to_string(value)});
    }
    // The placeholder goes into the log rows only. The entries stay empty, which is how the view
    // knows to show its own empty message.
    if (rows.empty())
        rows.push_back("No scores yet");
    Open(std::make_shared<ServiceScreen>(ServiceScreen::Kind::Leaderboards, "Leaderboards", std::move(rows),
                                         std::move(entries), LocalUserName()));
}

void LocalGameService::ShowAchievementsUI() {
    std::vector<std::string> rows;
    std::vector<ScreenEntry> entries;
    for (const auto& [id, percent] : progress) {
        const bool done = percent >= 100;
        rows.push_back(fmt::format("{}: {}%{}", id, percent, done ? " (unlocked)" : ""));
        // Whole percents rounded down, so that nothing unfinished reads as 100%.
        entries.push_back({id, "", fmt::format("{}%", static_cast<int>(std::floor(percent))), percent / 100, done});
    }
    if (rows.empty())
        rows.push_back("No achievements yet");
    Open(std::make_shared<ServiceScreen>(ServiceScreen::Kind::Achievements, "Achievements", std::move(rows),
                                         std::move(entries), LocalUserName()));
}

// Closing the previous screen first keeps at most one list screen open; whoever still holds the
// old one sees it closed.
void LocalGameService::Open(std::shared_ptr<ServiceScreen> screen) {
    if (shown)
        shown->Close();
    shown = std::move(screen);
    if (viewer) {
        viewer(shown);
        return;
    }
    engine::Log::Info("[LocalGameService] " + shown->title());
    for (const auto& row : shown->rows())
        engine::Log::Info("[LocalGameService]   " + row);
}

// Leaves `shown` alone, so a notice neither replaces nor closes an open list screen.
void LocalGameService::Notify(ServiceScreen::Kind kind, std::string text) {
    auto notice = std::make_shared<ServiceScreen>(kind, std::move(text), std::vector<std::string>{},
                                                  std::vector<ScreenEntry>{}, LocalUserName());
    if (viewer) {
        viewer(notice);
        return;
    }
    engine::Log::Info("[LocalGameService] " + notice->title());
    notice->Close();
}

// A missing file leaves everything empty. Lines that are malformed or of an unknown kind are
// skipped one by one, and of two records with the same id the later wins.
void LocalGameService::Load() {
    const auto text = ReadFile(file());
    if (!text)
        return;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto f = Fields(line);
        std::int64_t value;
        double percent;
        if (f[0] == "player" && f.size() == 3 && !f[1].empty()) {
            playerId = f[1];
            playerName = f[2];
        } else if (f[0] == "score" && f.size() == 3 && !f[1].empty() && Parse(f[2], value)) {
            bestScores[f[1]] = value;
        } else if (f[0] == "achievement" && f.size() == 3 && !f[1].empty() && Parse(f[2], percent) &&
                   percent == percent) {
            progress[f[1]] = std::clamp(percent, 0.0, 100.0);
        }
    }
}

// Rewrites the whole file from memory, so a record that Load skipped is gone after the next save.
void LocalGameService::Save() {
    std::string text;
    if (!playerId.empty())
        text += "player\t" + Escape(playerId) + "\t" + Escape(playerName) + "\n";
    for (const auto& [board, value] : bestScores)
        text += "score\t" + Escape(board) + "\t" + std::to_string(value) + "\n";
    // The default format writes the shortest text that reads back as the same double, so progress
    // survives a restart exactly.
    for (const auto& [id, percent] : progress)
        text += "achievement\t" + Escape(id) + "\t" + fmt::format("{}", percent) + "\n";
    // A failed write is only logged. The state stays in memory, and the next Save writes all of it
    // again.
    try {
        std::filesystem::create_directories(folder);
        WriteFileAtomic(file(), text);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[LocalGameService] could not save: ") + error.what());
    }
}

}  // namespace platform::gameservice
