/*
 * Connects the game to the platform's game service: login, scores, achievements and user profiles.
 * `Check` decides whether to try a login, `Login` starts the time limit and waits for the
 * advertising identifier, `_Login` asks the platform, and `_OnAuthenticate` ends the attempt and
 * answers the caller. Stored preferences carry the login history between runs, while profiles and
 * achievement progress are cached in memory. Platform answers are wrapped by `Owned`, so they do
 * nothing after this object is gone. `Created` has to run first, as it fetches the service the
 * other methods use.
 */
#include "services/social/SocialControl.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "foundation/task/TaskUtil.h"
#include "storage/convert/ConvertUtil.h"
#include "storage/device/EngineUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace Tavik {
namespace {

namespace gs = platform::gameservice;

/// A platform score as the game keeps it: clamped to 32 bits.
int ScoreValue(std::int64_t value) {
    // Clamping comes before the cast, which would otherwise wrap: 3000000000 becomes 2147483647
    // and not a negative score.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A platform answer that does nothing once its owner is gone.
template <class... A, class F>
std::function<void(A...)> Owned(const engine::Tracked* owner, F answer) {
    engine::Callback<A...> guarded(owner, std::move(answer));
    return [guarded](A... args) { guarded(args...); };
}

}  // namespace

void SocialControl::Created() {
    service = gs::GameService::Installed();
    // The service is activated once, even if `Created` runs again; the login state is refreshed
    // each time, and is false without a service.
    if (!isInitialized && service) {
        service->Activate(true);
        isInitialized = true;
    }
    UpdateLoginState();
}

bool SocialControl::isFirstAccess() const {
    // A preference never written reads as 0 and so counts as a first access; `Check` stores the 1
    // that ends it.
    return EncryptedPrefStore::GetInt(SOCIAL_ACCESSED, 0) != 1;
}
bool SocialControl::isLogInSuccessed() const {
    return EncryptedPrefStore::GetInt(SOCIAL_LOGGED_IN, 0) == 1;
}
bool SocialControl::isFirstLogin() const {
    // The stored number counts finished attempts, failed ones included, and stops at 2. It goes 0,
    // 1, 2, so this is true from the end of the first attempt until the end of the second.
    return EncryptedPrefStore::GetInt(SOCIAL_FIRST_LOGIN, 0) == 1;
}

std::string SocialControl::userId() const {
    return canUse() ? service->LocalUserId() : EngineUtil::GetAdvertisingIdentifier();
}

std::string SocialControl::userName() const {
    if (canUse()) {
        std::string name = service->LocalUserName();
        if (!name.empty())
            return name;
    }
    // Reached without a usable service or when the platform gives an empty name; the nickname is
    // derived from the same id that `userId` reports.
    return ConvertUtil::CreateNick(userId());
}

void SocialControl::RegistLoginHandle(engine::Callback<> start, engine::Callback<bool> finish) {
    onStartLogin = std::move(start);
    onFinishLogin = std::move(finish);
    // The scene is remembered with the handlers, so that they are skipped if another scene is
    // current when they are due.
    sceneName = currentSceneName ? currentSceneName() : std::nullopt;
}

void SocialControl::ClearLoginHandle() {
    onStartLogin = {};
    onFinishLogin = {};
    sceneName.reset();
}

bool SocialControl::SameScene() const {
    const std::optional<std::string> current = currentSceneName ? currentSceneName() : std::nullopt;
    // Two empty values compare equal, so with no `currentSceneName` function the handlers are not
    // held back.
    return current == sceneName;
}

void SocialControl::Check(engine::Callback<bool> callback, bool forceRetry) {
    if (isFirstAccess()) {
        // From the second access on, a login is tried only if the last stored state was logged in
        // or the caller forces it. After a failed attempt or a `Logout`, an unforced check just
        // answers the present state.
        EncryptedPrefStore::SetInt(SOCIAL_ACCESSED, 1);
    } else if (!isLogInSuccessed() && !forceRetry) {
        ClearLoginHandle();
        callback(isLoggedIn);
        return;
    }
    Login(std::move(callback), false);
}

void SocialControl::Login(engine::Callback<bool> callback, bool ignoreTimeout) {
    // With a login already in place the handlers are dropped uncalled; there is no attempt for
    // them to announce.
    if (isLoggedIn) {
        ClearLoginHandle();
        callback(true);
        return;
    }
    // The limit of an earlier attempt must be stopped first, or it could end this one too soon.
    checkTimeout.Stop();
    checkTimeout = {};
    if (!ignoreTimeout)
        checkTimeout =
            TaskUtil::DelayCall(LOGIN_TIMEOUT, engine::Callback<>(this, [this] { _OnAuthenticate(false); }), true);
    if (onStartLogin && SameScene())
        onStartLogin();
    // The caller is answered by whatever ends this attempt first, the time limit included, even
    // while the advertising identifier is still on its way.
    onLoginCallback = std::move(callback);
    loginPending = true;
    // The number ties the identifier's answer to its attempt. If attempt 1 is answered after a
    // second `Login` has raised `loginAttempt` to 2, the numbers differ and the answer is dropped.
    const int attempt = ++loginAttempt;
    EngineUtil::RequestAdvertisingIdentifier([this, life = lifeToken(), attempt](const std::string&) {
        // `alive` is tested first because the other two conditions read members, which must not be
        // touched once the object is gone. `loginPending` is false when the time limit has already
        // ended the attempt.
        if (!life->alive || attempt != loginAttempt || !loginPending)
            return;
        _Login(std::move(onLoginCallback));
    });
}

void SocialControl::_Login(engine::Callback<bool> callback) {
    onLoginCallback = std::move(callback);
    loginPending = true;
    // Without a service the attempt still ends through `_OnAuthenticate`, so the timer, the
    // handlers and the stored state are handled as for any failure.
    if (!service) {
        _OnAuthenticate(false);
        return;
    }
    service->Authenticate(Owned<bool>(this, [this](bool success) { _OnAuthenticate(success); }));
}

void SocialControl::_OnAuthenticate(bool success) {
    // The time limit is stopped before anything else, so it cannot report a failure for an attempt
    // that has just ended.
    checkTimeout.Stop();
    checkTimeout = {};
    UpdateLoginState();
    // What is stored is the service's own state, not `success`; a later `Check` reads it to decide
    // whether to log in again.
    EncryptedPrefStore::SetInt(SOCIAL_LOGGED_IN, isLoggedIn ? 1 : 0);
    const int attempts = EncryptedPrefStore::GetInt(SOCIAL_FIRST_LOGIN, 0);
    if (attempts <= 1)
        EncryptedPrefStore::SetInt(SOCIAL_FIRST_LOGIN, attempts + 1);
    // Both are needed: a reported success counts only if the service also says it is
    // authenticated.
    const bool result = success && isLoggedIn;
    if (onFinishLogin && SameScene())
        onFinishLogin(result);
    ClearLoginHandle();
    // The callback is moved out and the pending state reset before the call, so a callback that
    // starts another `Login` does not have its new state wiped here.
    auto callback = std::move(onLoginCallback);
    onLoginCallback = {};
    loginPending = false;
    callback(result);
}

void SocialControl::Logout(engine::Callback<bool> callback) {
    // Clearing the stored flag keeps the next unforced `Check` from logging the user straight back
    // in.
    EncryptedPrefStore::SetInt(SOCIAL_LOGGED_IN, 0);
    if (service && service->IsAuthenticated())
        service->SignOut();
    isLoggedIn = false;
    callback(true);
}

void SocialControl::UpdateLoginState() {
    isLoggedIn = service && service->IsAuthenticated();
}

void SocialControl::SetScore(const std::string& id, int score, engine::Callback<bool> callback) {
    // Without a usable service or an id the caller is answered false at once and the platform is
    // not asked.
    if (!canUse() || id.empty()) {
        callback(false);
        return;
    }
    try {
        service->ReportScore(score, id, Owned<bool>(this, [callback](bool ok) { callback(ok); }));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[TAVIK::SocialControl] SetScore:: ") + error.what());
        engine::Log::Exception(error);
    }
}

void SocialControl::ShowAfterLogin(bool leaderboard, engine::Callback<bool> callback) {
    auto show = [this, leaderboard] {
        if (leaderboard)
            service->ShowLeaderboardUI();
        else
            service->ShowAchievementsUI();
    };
    if (canUse()) {
        show();
        callback(true);
        return;
    }
    // The window opens only after a successful login. This login keeps its time limit, so a
    // platform that stays silent leads to false and no window.
    Login(engine::Callback<bool>(this,
                                 [this, show, callback](bool success) {
                                     if (success && service)
                                         show();
                                     callback(success);
                                 }),
          false);
}

void SocialControl::ShowLeaderboard(engine::Callback<bool> callback) {
    ShowAfterLogin(true, std::move(callback));
}

void SocialControl::ShowAchievements(engine::Callback<bool> callback) {
    ShowAfterLogin(false, std::move(callback));
}

void SocialControl::SetAchievement(const std::string& id, float current, engine::Callback<bool> callback) {
    if (!canUse() || id.empty()) {
        callback(false);
        return;
    }
    // Progress the platform is known to have is not sent again. With 60 cached, a call with 50 or
    // 60 answers true at once and one with 80 is reported; a completed achievement is never
    // reported again while it is cached.
    if (const auto it = syncedAchievements.find(id);
        it != syncedAchievements.end() && (it->second.completed || it->second.progress >= current)) {
        callback(true);
        return;
    }
    try {
        // The cache is updated only after the platform accepts, so a refused value is sent again
        // on the next call. Exactly 100 marks the achievement completed.
        service->ReportProgress(id, current, Owned<bool>(this, [this, id, current, callback](bool ok) {
                                    if (ok)
                                        syncedAchievements[id] = {current, current == 100};
                                    callback(ok);
                                }));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[TAVIK::SocialControl] SetAchievement:: ") + error.what());
        engine::Log::Exception(error);
    }
}

void SocialControl::LoadAchievements() {
    if (!service)
        return;
    try {
        service->LoadAchievements(Owned<const std::vector<gs::AchievementState>&>(
            this, [this](const std::vector<gs::AchievementState>& list) {
                // The platform's list replaces the cache as a whole, so an achievement missing
                // from it is reported afresh on the next `SetAchievement`.
                syncedAchievements.clear();
                for (const auto& achievement : list)
                    syncedAchievements[achievement.id] = {static_cast<float>(achievement.percentCompleted),
                                                          achievement.completed};
            }));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[TAVIK::SocialControl] LoadAchievements:: ") + error.what());
        engine::Log::Exception(error);
    }
}

void SocialControl::LoadProfile(const std::string& uid, engine::Callback<std::optional<gs::UserProfile>> callback) {
    // The cache is tried before `canUse()`, so a profile already loaded is answered even when the
    // service cannot be used.
    if (const auto it = userProfiles.find(uid); it != userProfiles.end()) {
        callback(it->second);
        return;
    }
    if (!canUse()) {
        callback(std::nullopt);
        return;
    }
    service->LoadUsers({uid}, Owned<const std::vector<gs::UserProfile>&>(
                                  this, [this, callback](const std::vector<gs::UserProfile>& profiles) {
                                      if (profiles.empty()) {
                                          callback(std::nullopt);
                                          return;
                                      }
                                      // Kept under the id in the platform's answer, where `RankOf`
                                      // looks it up by a score's user id.
                                      userProfiles[profiles.front().id] = profiles.front();
                                      callback(profiles.front());
                                  }));
}

SocialControl::UserRank SocialControl::RankOf(const gs::Score& score) const {
    // The user id stands in for the name until a profile is cached. Nothing is requested here, so
    // callers who want names must load the profiles first.
    UserRank rank{score.userId, score.userId, {}, score.rank, ScoreValue(score.value), false};
    if (const auto it = userProfiles.find(score.userId); it != userProfiles.end()) {
        rank.name = it->second.userName;
        rank.image = it->second.image;
        rank.isFriend = it->second.isFriend;
    }
    return rank;
}

void SocialControl::LoadScores(const std::string& id, int rankFrom, int rankLength,
                               engine::Callback<std::optional<UserRanks>> callback) {
    if (!canUse() || id.empty()) {
        callback(std::nullopt);
        return;
    }
    // The query is shared because the scores are read back from it later; the answer's capture
    // keeps it alive until then.
    auto query = std::make_shared<gs::LeaderboardQuery>();
    query->id = id;
    query->from = rankFrom;
    query->count = rankLength;
    query->timeScope = gs::TimeScope::AllTime;
    query->userScope = gs::UserScope::Global;
    LoadScores(query, std::move(callback));
}

void SocialControl::LoadScores(std::shared_ptr<gs::LeaderboardQuery> query,
                               engine::Callback<std::optional<UserRanks>> callback) {
    if (!service || !query) {
        callback(std::nullopt);
        return;
    }
    service->LoadScores(query, Owned<bool>(this, [this, query, callback](bool) {
                            UserRanks result;
                            // Profiles are not loaded on this path, so a user who is not in the
                            // cache is listed under the bare id.
                            for (const auto& score : query->scores)
                                result.ranks.push_back(RankOf(score));
                            // Rank -1 with score 0 means that the local user has no score on this
                            // board; the values are overwritten when the query brings one.
                            result.me = {userId(), {}, {}, -1, 0, false};
                            if (query->localUserScore) {
                                result.me.uid = query->localUserScore->userId;
                                result.me.rank = query->localUserScore->rank;
                                result.me.score = ScoreValue(query->localUserScore->value);
                            }
                            result.total = query->maxRange;
                            callback(result);
                        }));
}

void SocialControl::LoadScores(const std::string& id,
                               engine::Callback<std::optional<std::vector<gs::Score>>> callback) {
    if (!canUse() || id.empty()) {
        callback(std::nullopt);
        return;
    }
    service->LoadScores(
        id, Owned<const std::vector<gs::Score>&>(this, [this, callback](const std::vector<gs::Score>& scores) {
            // Collects each uncached user once: scores by A, B and A with B cached ask for A
            // alone.
            std::vector<std::string> unknown;
            for (const auto& score : scores)
                if (!userProfiles.contains(score.userId) &&
                    std::find(unknown.begin(), unknown.end(), score.userId) == unknown.end())
                    unknown.push_back(score.userId);
            // With every profile cached, the second platform request is skipped.
            if (unknown.empty()) {
                callback(scores);
                return;
            }
            // The scores are captured by copy, since they arrived by reference and this answer may
            // come after that list is gone. They are passed on even if some profiles did not
            // arrive.
            service->LoadUsers(unknown,
                               Owned<const std::vector<gs::UserProfile>&>(
                                   this, [this, scores, callback](const std::vector<gs::UserProfile>& profiles) {
                                       for (const auto& profile : profiles)
                                           userProfiles[profile.id] = profile;
                                       callback(scores);
                                   }));
        }));
}

void SocialControl::LoadScores(const std::string& id, engine::Callback<std::optional<std::vector<UserRank>>> callback) {
    // Builds on the overload that loads missing profiles first, so `RankOf` finds the names in the
    // cache. The callback's type is spelled out because it selects that overload.
    LoadScores(id, engine::Callback<std::optional<std::vector<gs::Score>>>(
                       this, [this, callback](std::optional<std::vector<gs::Score>> scores) {
                           // An empty board is answered as none, the same as a request that could
                           // not be made.
                           if (!scores || scores->empty()) {
                               callback(std::nullopt);
                               return;
                           }
                           std::vector<UserRank> list;
                           for (const auto& score : *scores)
                               list.push_back(RankOf(score));
                           callback(list);
                       }));
}

}  // namespace Tavik
