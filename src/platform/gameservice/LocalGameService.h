#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Tracked.h"
#include "platform/device/Timeline.h"
#include "platform/gameservice/GameService.h"

namespace engine {
class Engine;
}

namespace platform::gameservice {

/// One entry of a game service screen: a leaderboard with the local player's best score, or an
/// achievement with its progress.
struct ScreenEntry {
    std::string name;      ///< the leaderboard's or the achievement's id
    std::string detail;    ///< the player's rank and name; for an achievement, empty
    std::string value;     ///< the score, or the progress in percent
    double progress = -1;  ///< 0 to 1 for an achievement; negative for a score
    bool done = false;     ///< an unlocked achievement
};

/// A screen of the game service: the leaderboards or the achievements, or a short notice that the
/// local player signed in or out. The view draws it while it is open; its close button and the back
/// key close a screen, and a notice closes by itself.
class ServiceScreen {
public:
    enum class Kind { Leaderboards, Achievements, SignedIn, SignedOut };
    ServiceScreen(Kind kind, std::string title, std::vector<std::string> rows, std::vector<ScreenEntry> entries = {},
                  std::string player = {})
        : screenKind(kind),
          text(std::move(title)),
          lines(std::move(rows)),
          list(std::move(entries)),
          who(std::move(player)) {}

    Kind kind() const { return screenKind; }
    bool isNotice() const { return screenKind == Kind::SignedIn || screenKind == Kind::SignedOut; }
    const std::string& title() const { return text; }
    /// The screen as lines of text, for the log.
    const std::vector<std::string>& rows() const { return lines; }
    const std::vector<ScreenEntry>& entries() const { return list; }
    /// The name of the signed-in player; empty while nobody is signed in.
    const std::string& player() const { return who; }
    bool isOpen() const { return open; }
    void Close() { open = false; }

private:
    Kind screenKind;
    std::string text;
    std::vector<std::string> lines;
    std::vector<ScreenEntry> list;
    std::string who;
    bool open = true;
};

/// The game service as it stands in on this platform: one local player who can sign in and out,
/// whose best scores and achievement progress are kept in `folder/gameservice.txt` across runs.
///
/// Answers are delivered through the main-thread queue, so they always come after the call has
/// returned and on the main thread; a test can have them computed on a thread of the service's own,
/// delay the sign-in, make it fail or never answer, and make reports fail. Time moves in `Update`,
/// which `Attach` has the frame loop call.
class LocalGameService : public GameService, public engine::Tracked {
public:
    enum class SignIn { Succeeds, Declined, NeverAnswers };
    struct Script {
        double signInSeconds = 0.3;
        SignIn signIn = SignIn::Succeeds;
        bool reportsFail = false;
        bool answersFromWorker = false;
        /// The name of a player who signs in on this device for the first time.
        std::string playerName = "Player";
    };

    explicit LocalGameService(std::filesystem::path folder);

    Script script;

    void Attach(engine::Engine& engine);
    void Update(double now);

    std::filesystem::path file() const { return folder / "gameservice.txt"; }
    bool activated() const { return isActivated; }

    using ScreenViewer = std::function<void(const std::shared_ptr<ServiceScreen>&)>;
    /// Receives every screen and notice as it opens. Without a viewer, screens and notices go to
    /// the log and a notice closes at once.
    void SetViewer(ScreenViewer viewer);
    /// The leaderboard or achievement screen on show, or none. Notices never count.
    std::shared_ptr<ServiceScreen> screen() const;

    void Activate(bool debugLog) override;
    bool IsAuthenticated() const override { return signedIn; }
    std::string LocalUserId() const override { return signedIn ? playerId : std::string(); }
    std::string LocalUserName() const override { return signedIn ? playerName : std::string(); }
    void Authenticate(std::function<void(bool)> answer) override;
    void SignOut() override;
    void ReportScore(std::int64_t value, const std::string& leaderboardId, std::function<void(bool)> answer) override;
    void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> answer) override;
    void LoadAchievements(std::function<void(const std::vector<AchievementState>&)> answer) override;
    void LoadUsers(const std::vector<std::string>& userIds,
                   std::function<void(const std::vector<UserProfile>&)> answer) override;
    void LoadScores(std::shared_ptr<LeaderboardQuery> query, std::function<void(bool)> answer) override;
    void LoadScores(const std::string& leaderboardId, std::function<void(const std::vector<Score>&)> answer) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;

private:
    /// Delivers `answer` on the main thread at a later drain.
    void Answer(std::function<void()> answer);
    void Load();
    void Save();
    void Open(std::shared_ptr<ServiceScreen> screen);
    /// Tells the player that they signed in or out.
    void Notify(ServiceScreen::Kind kind, std::string text);

    std::filesystem::path folder;
    Timeline timeline;
    ScreenViewer viewer;
    std::shared_ptr<ServiceScreen> shown;
    std::string playerId;
    std::string playerName;
    std::map<std::string, std::int64_t> bestScores;
    std::map<std::string, double> progress;
    bool signedIn = false;
    bool isActivated = false;
};

}  // namespace platform::gameservice
