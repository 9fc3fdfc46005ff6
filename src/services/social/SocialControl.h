#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singleton/SingletonMB.h"
#include "foundation/task/Task.h"
#include "platform/gameservice/GameService.h"

namespace Tavik {

/// The game's one entry to the platform's game service: signing the player in, the service's
/// leaderboard and achievement screens, score and achievement reports, leaderboard and profile
/// queries. It remembers across launches whether the automatic sign-in was ever tried and whether
/// the last sign-in succeeded: the automatic `Check` signs in on the first launch, and afterwards
/// only while the last sign-in succeeded.
///
/// A sign-in has a time limit of 13 s of real time (unless the caller waives it) and answers its
/// caller exactly once. The screen that asked for it may register handles that hear its start and
/// end, but only while that screen's scene is still the current one. Everything runs on the main
/// thread; the game service answers there too.
class SocialControl : public SingletonMB<SocialControl> {
public:
    static constexpr std::string_view SOCIAL_ACCESSED = "_SOCIAL_ACCESSED";
    static constexpr std::string_view SOCIAL_LOGGED_IN = "_SOCIAL_LOGGED_IN";
    static constexpr std::string_view SOCIAL_FIRST_LOGIN = "_SOCIAL_FIRST_LOGIN";
    static constexpr float LOGIN_TIMEOUT = 13.0f;

    struct UserRank {
        std::string uid;
        std::string name;
        std::string image;
        int rank = 0;
        int score = 0;
        bool isFriend = false;
    };
    struct UserRanks {
        std::vector<UserRank> ranks;
        UserRank me;
        std::uint32_t total = 0;
    };
    struct AchievementInfo {
        float progress = 0;  ///< percent
        bool completed = false;
    };

    /// The name of the current scene record, or none; the program connects it to the navigation.
    static inline std::function<std::optional<std::string>()> currentSceneName;

    bool isFirstAccess() const;
    bool isLogInSuccessed() const;
    bool isFirstLogin() const;
    bool canUse() const { return isInitialized && isLoggedIn; }
    /// "7" when signed in, else "99": the sign-in platform code of the analytics login event.
    std::string type() const { return canUse() ? "7" : "99"; }
    /// The local player's id when signed in, else the stored advertising identifier.
    std::string userId() const;
    /// The local player's name when signed in and known, else a nickname made from `userId`.
    std::string userName() const;

    /// The handles of the screen that asks for a sign-in, with the scene it belongs to.
    void RegistLoginHandle(engine::Callback<> onStartLogin, engine::Callback<bool> onFinishLogin);
    void ClearLoginHandle();

    /// The automatic sign-in: tried on the first launch, and later only while the last sign-in
    /// succeeded (or with `forceRetry`); otherwise answers the current state at once.
    void Check(engine::Callback<bool> callback = {}, bool forceRetry = false);
    /// Signs in; answers true at once when signed in already. A new sign-in while one is pending
    /// replaces it: the earlier caller is not answered.
    void Login(engine::Callback<bool> callback = {}, bool ignoreTimeout = false);
    /// Asks the service to authenticate and answers `callback` when it does.
    void _Login(engine::Callback<bool> callback);
    /// The service's answer, or the time limit with false.
    void _OnAuthenticate(bool success);
    void Logout(engine::Callback<bool> callback = {});
    void UpdateLoginState();

    void SetScore(const std::string& id, int score, engine::Callback<bool> callback = {});
    /// Shows the service's screen, signing in first when needed.
    void ShowLeaderboard(engine::Callback<bool> callback = {});
    void ShowAchievements(engine::Callback<bool> callback = {});
    /// Reports progress in percent unless what is known already covers it.
    void SetAchievement(const std::string& id, float current, engine::Callback<bool> callback = {});
    void LoadAchievements();
    void LoadProfile(const std::string& uid,
                     engine::Callback<std::optional<platform::gameservice::UserProfile>> callback);
    void LoadScores(const std::string& id, int rankFrom, int rankLength,
                    engine::Callback<std::optional<UserRanks>> callback);
    void LoadScores(std::shared_ptr<platform::gameservice::LeaderboardQuery> query,
                    engine::Callback<std::optional<UserRanks>> callback);
    void LoadScores(const std::string& id,
                    engine::Callback<std::optional<std::vector<platform::gameservice::Score>>> callback);
    void LoadScores(const std::string& id, engine::Callback<std::optional<std::vector<UserRank>>> callback);

    const std::map<std::string, AchievementInfo>& achievements() const { return syncedAchievements; }

protected:
    void Created() override;

private:
    bool SameScene() const;
    UserRank RankOf(const platform::gameservice::Score& score) const;
    void ShowAfterLogin(bool leaderboard, engine::Callback<bool> callback);

    std::shared_ptr<platform::gameservice::GameService> service;
    std::optional<std::string> sceneName;
    engine::Callback<> onStartLogin;
    engine::Callback<bool> onFinishLogin;
    bool isInitialized = false;
    bool isLoggedIn = false;
    Task checkTimeout;
    std::map<std::string, platform::gameservice::UserProfile> userProfiles;
    std::map<std::string, AchievementInfo> syncedAchievements;
    engine::Callback<bool> onLoginCallback;
    bool loginPending = false;
    int loginAttempt = 0;
};

}  // namespace Tavik
