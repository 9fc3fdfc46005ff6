#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/PluginSlot.h"

namespace platform::gameservice {

struct UserProfile {
    std::string id;
    std::string userName;
    std::string image;  ///< path of the player's picture; empty when there is none
    bool isFriend = false;
};

struct Score {
    std::string leaderboardId;
    std::string userId;
    int rank = 0;
    std::int64_t value = 0;
};

struct AchievementState {
    std::string id;
    double percentCompleted = 0;
    bool completed = false;
};

enum class TimeScope { Today, Week, AllTime };
enum class UserScope { Global, FriendsOnly };

/// A leaderboard query: which board, which ranks, over which time and players. Loading fills in
/// its scores, the local player's own score and the board's number of entries.
struct LeaderboardQuery {
    std::string id;
    int from = 1;
    int count = 10;
    TimeScope timeScope = TimeScope::AllTime;
    UserScope userScope = UserScope::Global;

    std::vector<Score> scores;
    std::optional<Score> localUserScore;
    std::uint32_t maxRange = 0;
};

/// The platform's game service: the local player, leaderboards and achievements, and the
/// service's own screens. Every answer arrives on the main thread, after the call has returned.
class GameService : public PluginSlot<GameService> {
public:
    virtual ~GameService() = default;

    /// Makes this the social service of the program, with its own debug log on or off.
    virtual void Activate(bool debugLog) = 0;

    virtual bool IsAuthenticated() const = 0;
    /// The local player's id and name; empty while no player has signed in on this device.
    virtual std::string LocalUserId() const = 0;
    virtual std::string LocalUserName() const = 0;
    /// Signs the local player in; the answer may never come (the caller keeps its own time limit).
    virtual void Authenticate(std::function<void(bool)> answer) = 0;
    virtual void SignOut() = 0;

    virtual void ReportScore(std::int64_t value, const std::string& leaderboardId,
                             std::function<void(bool)> answer) = 0;
    /// Progress in percent, 100 being complete.
    virtual void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> answer) = 0;
    virtual void LoadAchievements(std::function<void(const std::vector<AchievementState>&)> answer) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds,
                           std::function<void(const std::vector<UserProfile>&)> answer) = 0;
    /// Fills `query` and answers whether that worked.
    virtual void LoadScores(std::shared_ptr<LeaderboardQuery> query, std::function<void(bool)> answer) = 0;
    virtual void LoadScores(const std::string& leaderboardId,
                            std::function<void(const std::vector<Score>&)> answer) = 0;

    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace platform::gameservice
