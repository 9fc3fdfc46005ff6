// The whole game killed outright at random moments around its prizes, purchases and level ends,
// and started again on the same data folder each time: every start works, nothing older than the
// frame in hand is lost, and no prize is lost or paid twice.
//
// `KillTest.Player` is the game itself, run in a child process: a player that claims the calendar
// and the chests, doubles them for videos, buys items, revives for coins and plays levels to their
// ends. Every frame it checks that what changed in the player's balances is paid for by what was
// marked or spent in that same frame (the frame is what one commit saves), and it keeps a journal
// beside the data: "P <frame> <digest>" before a frame is committed and "C <frame>" after. At its
// next start it compares the stored values with the journal. `KillTest.*Kills*` runs it again and
// again and kills it with SIGKILL: from inside at a chosen frame, just before or just after the
// commit, or from outside after a random time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameFixture.h"
#include "game/data/Constants.h"
#include "game/data/GameDataKeys.h"
#include "game/screens/rewards/PanelAttend.h"
#include "game/screens/rewards/PanelItemBuy.h"
#include "services/achievements/AchieveControl.h"
#include "services/achievements/AchieveStore.h"
#include "services/ads/AdControl.h"

namespace {

namespace fs = std::filesystem;

const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}
int EnvInt(const char* name, int fallback) {
    const char* value = Env(name);
    return value ? std::atoi(value) : fallback;
}

/// The stored values that the journal follows, with their check entries.
std::vector<std::string> WatchedKeys() {
    using namespace GameDataKeys;
    std::vector<std::string> keys;
    for (std::string_view key :
         {COIN, COIN_QUEUE, ITEM_BOMB, ITEM_MISSILE, ITEM_BOMB_QUEUE, ITEM_MISSILE_QUEUE, UNITS, NEW_UNITS,
          LAST_PLAYED_LEVEL, LAST_CLEARED_LEVEL, SCORE_BEST, STARS, CLAIMED_REWARD_LEVEL, CLAIMED_REWARD_STAR,
          FIRST_CLEAR, GAMEDATA, ATTEND_VISIT_KEY, Tavik::Achievement::AchieveStore::ACHIEVE_STORE,
          std::string_view("_AD_VIEW_PROD_0")}) {
        keys.emplace_back(key);
        keys.push_back(std::string(key) + "_dbl_tk");
    }
    return keys;
}

/// A short text that changes whenever a watched value does, as the process's store holds them.
std::string Digest() {
    const platform::Prefs& store = platform::Prefs::instance();
    std::string all;
    for (const std::string& key : WatchedKeys()) {
        if (!store.HasKey(key))
            continue;
        all += key + "=" + std::to_string(store.GetInt(key)) + ":" + std::to_string(store.GetFloat(key)) + ":" +
               store.GetString(key) + ";";
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016zx", std::hash<std::string>{}(all));
    return text;
}

/// What the player owns and what marks a prize as taken.
struct Holdings {
    int coin = 0, bomb = 0, missile = 0;
    std::set<int> levelChests, starChests;
    std::string visit;
    int visits = 0, revives = 0;

    static Holdings Now() {
        GameData& player = GameData::instance();
        Holdings h;
        h.coin = player.GetCoin() + player.GetCoinQueue();
        h.bomb = player.GetItemBomb() + platform::Prefs::instance().GetInt(GameDataKeys::ITEM_BOMB_QUEUE);
        h.missile = player.GetItemMissile() + platform::Prefs::instance().GetInt(GameDataKeys::ITEM_MISSILE_QUEUE);
        h.levelChests = {player.claimedRewardLevel().begin(), player.claimedRewardLevel().end()};
        h.starChests = {player.claimedRewardStar().begin(), player.claimedRewardStar().end()};
        h.visit = platform::Prefs::instance().GetString(ATTEND_VISIT_KEY);
        h.visits = Tavik::Achievement::AchieveControl::instance().Get(ATTEND_COUNTER, {}, {}, false);
        h.revives = player.GetReviveCount();
        return h;
    }
    int& Of(ProductItemType type) {
        return type == ProductItemType::bomb ? bomb : type == ProductItemType::missile ? missile : coin;
    }
    std::string Text() const {
        std::ostringstream out;
        out << "coins " << coin << ", bombs " << bomb << ", missiles " << missile << ", level chests "
            << levelChests.size() << ", star chests " << starChests.size() << ", visit '" << visit << "' #" << visits
            << ", revives " << revives;
        return out.str();
    }
};

class KillTest : public GameTest {
protected:
    static void SetUpTestSuite() {
        if (const char* folder = Env("GORPY_KILL_DATA"))
            keptData = folder;
    }

    // --- The child: the game and its player ---------------------------------------------------------

    fs::path Beside(const char* name) const { return dataPath().parent_path() / name; }

    void Fail(const std::string& why) {
        std::ofstream(Beside("failure.txt"), std::ios::app) << "frame " << frame << ": " << why << "\n";
        std::fprintf(stderr, "KILL TEST FAILURE at frame %d: %s\n", frame, why.c_str());
        std::fflush(stderr);
        std::_Exit(3);
    }

    void Note(const std::string& line) {
        std::ofstream out(Beside("journal.txt"), std::ios::app);
        out << line << "\n";
        out.flush();
    }

    /// Compares what the store holds now with the journal of the runs before; returns their number.
    /// The store must hold the last frame that was committed, or the one whose commit the kill cut.
    int CheckJournal() {
        std::ifstream in(Beside("journal.txt"));
        std::string line, base, pending;
        bool hasPending = false;
        int runs = 0, lastFrame = 0;
        while (std::getline(in, line)) {
            if (in.eof())
                break;  // a line cut short by the kill
            std::istringstream fields(line);
            std::string tag, digest;
            int n = 0;
            fields >> tag >> n >> digest;
            if (tag == "S") {
                ++runs;
                base = digest;
                hasPending = false;
            } else if (tag == "P") {
                pending = digest;
                hasPending = true;
                lastFrame = n;
            } else if (tag == "C") {
                base = pending;
                hasPending = false;
            }
            frame = std::max(frame, n);
        }
        std::ifstream events(dataPath() / "analytics.jsonl");
        for (int n = 1; std::getline(events, line); ++n)
            if (line.size() < 2 || line.front() != '{' || line.back() != '}')
                Fail("line " + std::to_string(n) + " of the analytics file is not one event: " + line);
        const std::string found = Digest();
        if (runs > 0 && found != base && !(hasPending && found == pending))
            Fail(hasPending ? "the store holds neither the last committed frame nor frame " + std::to_string(lastFrame)
                            : "the store does not hold the last committed frame " + std::to_string(lastFrame));
        Note("S " + std::to_string(frame) + " " + found);
        return runs;
    }

    void BeforeCommit() {
        ++frame;
        for (const std::string& e : errors)
            Fail("logged: " + e);
        CheckBalances();
        Note("P " + std::to_string(frame) + " " + Digest());
        if (frame == killFrame && !killAfterCommit)
            raise(SIGKILL);
    }
    void AfterCommit() {
        if (frame == killFrame && killAfterCommit)
            raise(SIGKILL);
        Note("C " + std::to_string(frame));
    }

    /// What changed since the last frame must be paid for by what this frame marked or spent.
    void CheckBalances() {
        Tavik::UINavigationController* navigation = Tavik::UINavigationController::instance();
        const std::string top = navigation && navigation->topPanel() ? TopType() : std::string();
        const std::string sceneKey = scene().key();
        Holdings now = Holdings::Now();
        if (now.coin < 0 || now.bomb < 0 || now.missile < 0)
            Fail("a negative balance: " + now.Text());
        Holdings due = before;
        for (int id : now.levelChests)
            if (!before.levelChests.count(id))
                due.Of(Constants::CLEAR_REWARDS.at(id).type) += Constants::CLEAR_REWARDS.at(id).amount;
        for (int id : now.starChests)
            if (!before.starChests.count(id))
                due.Of(Constants::STAR_REWARDS.at(id).type) += Constants::STAR_REWARDS.at(id).amount;
        if (now.visit != before.visit && !now.visit.empty())
            for (const ChestProduct& prize : Constants::ATTEND_REWARDS.at(now.visits))
                due.Of(prize.type) += prize.amount;

        const int coin = now.coin - due.coin, bomb = now.bomb - due.bomb, missile = now.missile - due.missile;
        const bool videoEnded = lastTop == "ad_video" && top != "ad_video";
        const bool inPlay = sceneKey == "Game";
        const int items = bomb + missile;
        bool paid = coin == 0 && bomb == 0 && missile == 0;
        // A video pays its prize when it closes; nothing marks it.
        paid = paid || (videoEnded && coin >= 0 && bomb >= 0 && missile >= 0);
        // An item bought for coins: both in one frame, at the shop's price.
        if (!paid && coin < 0 && (bomb > 0) != (missile > 0)) {
            const ProductItemType type = bomb > 0 ? ProductItemType::bomb : ProductItemType::missile;
            paid = -coin == PanelItemBuy::CoinPrice(type) * (bomb + missile);
        }
        // A revive bought for coins.
        paid = paid || (coin < 0 && items == 0 && now.revives == before.revives + 1);
        // In play an item is used, or given again after its wait.
        paid = paid || (inPlay && coin == 0 && (items == 1 || items == -1) && (bomb == 0 || missile == 0));
        if (!paid)
            Fail("unpaid change on '" + top + "' (" + sceneKey + "): from " + before.Text() + " to " + now.Text());
        before = now;
        lastTop = top;
    }

    std::mt19937 rng;
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

    bool Shown(const std::string& path) {
        Tavik::UIPanelController* top = nav().topPanel();
        engine::Object* found = top ? top->object().Find(path) : nullptr;
        return found && found->activeInHierarchy();
    }
    bool TryTap(const std::string& path) {
        if (!Shown(path)) {
            Frames(5);
            return false;
        }
        Tap(*nav().topPanel()->object().Find(path));
        return true;
    }
    bool TryTapInScene(const std::string& path) {
        engine::Object* found = scene().Find(path);
        if (!found || !found->activeInHierarchy())
            return false;
        Tap(*found);
        return true;
    }
    void Back() {
        input.Push(engine::WindowEvent{engine::WindowEvent::Type::Back});
        Frames(2);
    }

    /// One decision of the player, from what is on the screen.
    void Step() {
        Tavik::UINavigationController* navigation = Tavik::UINavigationController::instance();
        if (!navigation || !navigation->rootPanel() || navigation->isOpenedBlocker()) {
            Frames(5);
            return;
        }
        const std::string top = TopType();
        const std::string sceneKey = scene().key();
        if (top != lastStepTop) {
            if (Env("GORPY_KILL_TRACE"))
                std::fprintf(stderr, "%d %s %s | %s\n", frame, sceneKey.c_str(), top.c_str(),
                             Holdings::Now().Text().c_str());
            lastStepTop = top;
            stuck = 0;
        } else if (++stuck > 40) {
            stuck = 0;
            Back();
            return;
        }
        if (top == "attend") {
            TryTap(Chance(0.4) ? "Window/Double" : "Window/Claim");
        } else if (top == "reward_attend" || top == "reward_chest_more") {
            TryTap("Window/Buttons/Collect");
        } else if (top == "reward_level_claim" || top == "reward_star_claim") {
            if (Shown("Window/Buttons"))
                TryTap(Chance(0.5) ? "Window/Buttons/Double" : "Window/Buttons/Collect");
            else
                TryTap("Window/Open");
        } else if (top == "stage_ready") {
            TryTap("Window/Start");
        } else if (top == "stage_clear") {
            Frames(30);
            TryTap("Window/Continue");
        } else if (top == "game_continue") {
            TryTap(GameData::instance().GetCoin() >= 100 && Chance(0.7) ? "Window/Revive" : "Window/Close");
        } else if (top == "need_coin") {
            TryTap("Window/Ok");
        } else if (top == "game_over") {
            TryTap("Window/Retry");
        } else if (top == "review") {
            TryTap("Window/Stars/Star5");
        } else if (top == "item_buy") {
            TryTap(Chance(0.6) ? "Window/Buy" : "Window/Video");
        } else if (sceneKey == "Title" && !navigation->hasOpenedPanel()) {
            if (TryTapInScene("UI Root/Title/Chests/Level/Ready") || TryTapInScene("UI Root/Title/Chests/Star/Ready") ||
                TryTapInScene("UI Root/Title/Bottom/PlayHolder/Play"))
                return;
            // Every level is cleared: play the last ones again.
            GameData::instance().SetLastClearedLevel(2, true);
            navigation->ChangeScene("Title");
            Frames(5);
        } else if (sceneKey == "Game" && top == "STATIC") {
            stuck = 0;
            if (!screen().CanInteraction(false)) {
                Frames(5);
                return;
            }
            if (Chance(0.12)) {
                // The shop of one item, as an item button opens it.
                if (auto* shop = dynamic_cast<PanelItemBuy*>(nav().PushPanel("item_buy")))
                    shop->Init(ProductInfo(Chance(0.5) ? ProductItemType::bomb : ProductItemType::missile, 0, 1,
                                           Money::NOT_AVAILABLE));
                Frames(5);
            } else if (Chance(0.05)) {
                // The level's last shot, into nothing.
                model().levelShootCount = std::max(model().levelShootCount, model().GetShootLimit() - 1);
                screen().UpdateMove();
                ShootAt({0.2f, -1, 0});
            } else {
                const std::optional<glm::vec3> target = PickTarget();
                ShootAt(target ? *target : glm::vec3(0.3f, -1, 0));
            }
        } else {
            Frames(5);
        }
    }

    /// The child's whole run: check what the last run left, then play until killed or done.
    void PlayAsChild() {
        const int runs = CheckJournal();
        rng.seed(static_cast<unsigned>(EnvInt("GORPY_KILL_SEED", 1)));
        killFrame = Env("GORPY_KILL_FRAME") ? frame + EnvInt("GORPY_KILL_FRAME", 0) : -1;
        killAfterCommit = EnvInt("GORPY_KILL_AFTER_COMMIT", 0) != 0;
        // Each start is a day after the last one, so that the calendar opens again.
        clock.ShiftUtc(static_cast<std::int64_t>(runs) * 86'400'000);
        setenv("GORPY_ONLINE", "1", 1);

        if (runs == 0) {
            GameData& player = GameData::instance();
            player.SetLastClearedLevel(4, true);
            player.IncrStar(9);
            player.IncrCoin(500, false);
        }
        Tavik::AdControl::instance().Init(Constants::AD_OPTIONS(), false, true, false);
        before = Holdings::Now();
        lastTop.clear();
        engine.AddStage(engine::Stage::Commit, {&listening, [this] { BeforeCommit(); }});
        prefs->CommitEachFrame(engine);
        engine.AddStage(engine::Stage::Commit, {&listening, [this] { AfterCommit(); }});

        engine.LoadSceneNow("Splash");
        const int last = frame + EnvInt("GORPY_KILL_FRAMES", 1500);
        while (frame < last)
            Step();
        // A clean end: whatever the last frame left is saved and journaled too.
        Note("P " + std::to_string(++frame) + " " + Digest());
        prefs->Commit();
        Note("C " + std::to_string(frame));
    }

    int frame = 0;
    int killFrame = -1;
    bool killAfterCommit = false;
    Holdings before;
    std::string lastTop, lastStepTop;
    int stuck = 0;
};

// --- The parent: kills and restarts ------------------------------------------------------------------

struct Ending {
    bool killed = false;
    int status = 0;
};

/// Runs the player once on `folder`; kills it from outside after `killAfter` when given.
Ending RunChild(const fs::path& folder, const std::vector<std::pair<std::string, std::string>>& env,
                std::optional<std::chrono::milliseconds> killAfter) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("GORPY_KILL_DATA", (folder / "data").c_str(), 1);
        for (const auto& [name, value] : env)
            setenv(name.c_str(), value.c_str(), 1);
        execl("/proc/self/exe", "game_tests", "--gtest_filter=KillTest.Player", "--gtest_brief=1",
              static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + killAfter.value_or(std::chrono::minutes(10));
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFSIGNALED(status))
        return {WTERMSIG(status) == SIGKILL, WTERMSIG(status)};
    return {false, WEXITSTATUS(status)};
}

std::string FailureText(const fs::path& folder) {
    std::ifstream in(folder / "failure.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(KillTest, Player) {
    if (keptData.empty())
        GTEST_SKIP() << "run by the kill tests on a data folder of their own";
    PlayAsChild();
}

TEST(KillTests, TheGameKilledAtAHandfulOfRandomMomentsLosesNothing) {
    const int kills = EnvInt("GORPY_KILLS", 5);
    const unsigned seed = static_cast<unsigned>(EnvInt("GORPY_KILL_SEED", 20261229));
    std::mt19937 rng(seed);
    TempFolder folder;
    fs::create_directories(folder / "data");

    int inside = 0, outside = 0, ended = 0;
    for (int i = 0; i < kills; ++i) {
        std::vector<std::pair<std::string, std::string>> env{{"GORPY_KILL_SEED", std::to_string(rng())}};
        std::optional<std::chrono::milliseconds> after;
        if (rng() % 4 == 0) {
            // Some during the start, which opens the store that the last kill left.
            after = std::chrono::milliseconds(rng() % 3 == 0 ? rng() % 800 : 1000 + rng() % 7000);
            env.emplace_back("GORPY_KILL_FRAMES", "1000000");
            ++outside;
        } else {
            env.emplace_back("GORPY_KILL_FRAME", std::to_string(1 + rng() % 1200));
            env.emplace_back("GORPY_KILL_AFTER_COMMIT", std::to_string(rng() % 2));
            ++inside;
        }
        const Ending end = RunChild(folder.path(), env, after);
        ASSERT_TRUE(end.killed || end.status == 0)
            << "run " << i + 1 << " of seed " << seed << " ended with " << end.status << "\n"
            << FailureText(folder.path());
        ended += !end.killed;
    }
    // One last run to its end, which checks what the last kill left.
    const Ending last = RunChild(folder.path(), {{"GORPY_KILL_FRAMES", "300"}}, std::nullopt);
    ASSERT_FALSE(last.killed);
    EXPECT_EQ(last.status, 0) << FailureText(folder.path());
    std::printf("%d kills (%d at a chosen frame, %d from outside; %d runs ended before their kill), seed %u\n", kills,
                inside, outside, ended, seed);
}

}  // namespace
