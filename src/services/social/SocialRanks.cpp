#include "services/social/SocialRanks.h"

#include <algorithm>
#include <vector>

namespace Tavik::SocialRanks {
namespace {

struct LeaderboardInfo {
    std::string id;
    int from;
    int count;
    Fetched onFetched;
};

struct State {
    std::map<std::string, std::optional<SocialControl::UserRanks>> data;
    std::vector<LeaderboardInfo> queue;
    bool running = false;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

const std::map<std::string, std::optional<SocialControl::UserRanks>>& data() {
    return S().data;
}

bool isRunning() {
    return S().running;
}

void Fetch(const std::string& id, int from, int count, Fetched onFetched) {
    auto& s = S();
    if (const auto it = s.data.find(id); it != s.data.end()) {
        onFetched(it->second);
        return;
    }
    if (SocialControl::instance().canUse() && !id.empty()) {
        const bool queued =
            std::any_of(s.queue.begin(), s.queue.end(), [&](const LeaderboardInfo& info) { return info.id == id; });
        if (!queued)
            s.queue.push_back({id, from, count, std::move(onFetched)});
        StartFetch();
        return;
    }
    onFetched(std::nullopt);
}

void StartFetch() {
    auto& s = S();
    if (s.running || s.queue.empty())
        return;
    s.running = true;
    LeaderboardInfo request = std::move(s.queue.front());
    s.queue.erase(s.queue.begin());
    auto& social = SocialControl::instance();
    social.LoadScores(request.id, request.from, request.count,
                      engine::Callback<std::optional<SocialControl::UserRanks>>(
                          &social, [request](std::optional<SocialControl::UserRanks> ranks) {
                              auto& state = S();
                              state.data[request.id] = ranks;
                              request.onFetched(ranks);
                              state.running = false;
                              StartFetch();
                          }));
}

}  // namespace Tavik::SocialRanks
