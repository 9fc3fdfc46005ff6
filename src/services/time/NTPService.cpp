#include "services/time/NTPService.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/time/TimeUtil.h"
#include "services/time/NTPServers.h"
#include "storage/device/EngineUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace Tavik {
namespace {

constexpr std::int64_t TicksPerMillisecond = DateTime::TicksPerSecond / 1000;

std::int64_t Ticks1900() {
    static const std::int64_t ticks = DateTime::FromCalendar(1900, 1, 1).ticks;
    return ticks;
}
// The first moment that is no longer in the year 1900 in any time zone.
constexpr std::uint64_t Milliseconds1901 = 365ull * 86400 * 1000 + 12ull * 3600 * 1000;

DateTime LocalFromUtcTicks(std::int64_t utcTicks) {
    return {utcTicks + static_cast<std::int64_t>(engine::Time::LocalOffsetSeconds()) * DateTime::TicksPerSecond,
            DateTimeKind::Local};
}

}  // namespace

/// One attempt's state, shared with its worker thread. The worker writes the answer, then sets
/// `received` (release); the main loop reads `received` (acquire), then the answer.
struct NTPService::Attempt {
    std::mutex mutex;
    int socket = -1;
    bool cancelled = false;
    std::array<std::uint8_t, 48> data{};
    std::atomic<bool> received{false};
    std::atomic<bool> failed{false};

    void Cancel() {
        std::lock_guard lock(mutex);
        cancelled = true;
        if (socket >= 0)
            shutdown(socket, SHUT_RDWR);  // ends a pending receive
    }

    /// Runs on the worker thread. A host that does not resolve fails like a socket error.
    void Run(std::string host, int port, int timeoutSeconds) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* found = nullptr;
        if (host.empty() || getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) {
            failed.store(true, std::memory_order_release);
            return;
        }
        sockaddr_in address = *reinterpret_cast<sockaddr_in*>(found->ai_addr);
        freeaddrinfo(found);
        address.sin_port = htons(static_cast<std::uint16_t>(port));

        int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        {
            std::lock_guard lock(mutex);
            if (cancelled || fd < 0) {
                if (fd >= 0)
                    close(fd);
                failed.store(true, std::memory_order_release);
                return;
            }
            socket = fd;
        }
        timeval wait{timeoutSeconds, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        std::array<std::uint8_t, 48> request = MakeRequest();
        std::uint8_t answer[64];
        ssize_t got = -1;
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            send(fd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size()))
            got = recv(fd, answer, sizeof(answer), 0);
        {
            std::lock_guard lock(mutex);
            socket = -1;
            close(fd);
        }
        // Only a whole answer in server mode counts.
        if (got != 48 || (answer[0] & 0x7) != 4) {
            failed.store(true, std::memory_order_release);
            return;
        }
        std::copy(answer, answer + 48, data.begin());
        received.store(true, std::memory_order_release);
    }
};

std::array<std::uint8_t, 48> NTPService::MakeRequest() {
    std::array<std::uint8_t, 48> request{};
    request[0] = 0x1B;  // leap indicator 0, version 3, client
    return request;
}

std::uint64_t NTPService::TransmitMilliseconds(const std::array<std::uint8_t, 48>& answer) {
    auto word = [&](int at) {
        return (std::uint64_t(answer[at]) << 24) | (std::uint64_t(answer[at + 1]) << 16) |
               (std::uint64_t(answer[at + 2]) << 8) | std::uint64_t(answer[at + 3]);
    };
    return word(40) * 1000 + ((word(44) * 1000) >> 32);
}

void NTPService::Init() {
    LoadScores();
    MakeServerList();
}

void NTPService::Fetch(FetchedCallback callback, bool forceFetch) {
    if (fetched && !forceFetch) {
        callback(now());
        return;
    }
    Clear();
    onFetched = std::move(callback);
    fetched = false;
    fetchRoutine = StartRoutine(FetchLoop());
}

DateTime NTPService::now() const {
    if (!fetched)
        return LocalFromUtcTicks(TimeUtil::Now().ticks);
    const double elapsed = engine::Time::realtimeSinceStartup() - receivedTime;
    return {answerTime.ticks + static_cast<std::int64_t>(elapsed * DateTime::TicksPerSecond), answerTime.kind};
}

void NTPService::Clear() {
    fetchRoutine.Stop();
    fetchRoutine = {};
    ClearRequestThread();
}

void NTPService::ClearRequestThread() {
    if (attempt)
        attempt->Cancel();
    attempt.reset();
    responseRoutine.Stop();
    responseRoutine = {};
    // Nothing is under way any more: a later fetch may start its own attempt.
    requesting = false;
}

int& NTPService::ScoreOf(const std::string& server) {
    for (auto& [name, score] : scoreList)
        if (name == server)
            return score;
    scoreList.emplace_back(server, BASE_SCORE);
    return scoreList.back().second;
}

void NTPService::LoadScores() {
    scoreList.clear();
    const std::string stored = EncryptedPrefStore::GetString(NTP_SERVER_SCORE, "");
    std::size_t start = 0;
    while (start <= stored.size()) {
        std::size_t end = stored.find('|', start);
        if (end == std::string::npos)
            end = stored.size();
        const std::string_view piece(stored.data() + start, end - start);
        start = end + 1;
        const auto colon = piece.rfind(':');
        if (piece.empty() || colon == std::string_view::npos || colon == 0)
            continue;
        int score = 0;
        const auto digits = piece.substr(colon + 1);
        auto [at, error] = std::from_chars(digits.data(), digits.data() + digits.size(), score);
        if (digits.empty() || error != std::errc() || at != digits.data() + digits.size())
            continue;  // a malformed entry is skipped
        ScoreOf(std::string(piece.substr(0, colon))) = std::clamp(score, -MAX_SCORE, MAX_SCORE);
    }
}

void NTPService::MakeServerList() {
    pass.clear();
    const auto& settings = NTPServers::instance();
    const auto& hosts = EngineUtil::IsChina() ? settings.chinaServers : settings.globalServers;
    for (std::size_t i = 0; i < hosts.size(); ++i)
        pass.push_back({hosts[i], ScoreOf(hosts[i]), static_cast<int>(i)});
    std::stable_sort(pass.begin(), pass.end(), [](const NTPServer& a, const NTPServer& b) {
        return a.score != b.score ? a.score > b.score : a.order < b.order;
    });
    SaveScores();
}

void NTPService::SaveScores() {
    std::string text;
    for (const auto& [name, score] : scoreList)
        text += "|" + name + ":" + std::to_string(score);
    EncryptedPrefStore::SetString(NTP_SERVER_SCORE, text);
}

void NTPService::Penalise(const std::string& server) {
    int& score = ScoreOf(server);
    score = std::max(-MAX_SCORE, score - DECR_SCORE);
}

void NTPService::TryRequest() {
    ClearRequestThread();
    requesting = true;
    if (pass.empty())
        MakeServerList();
    if (pass.empty()) {
        requesting = false;  // no server to ask
        return;
    }
    host = pass.front().host;
    pass.erase(pass.begin());
    SaveScores();
    attempt = std::make_shared<Attempt>();
    std::thread([worker = attempt, server = host, p = port, t = timeout] { worker->Run(server, p, t); }).detach();
    responseRoutine = StartRoutine(WaitForAnswer(attempt, host));
}

engine::Routine NTPService::WaitForAnswer(std::shared_ptr<Attempt> current, std::string server) {
    while (!current->received.load(std::memory_order_acquire) && !current->failed.load(std::memory_order_acquire))
        co_await engine::NextFrame();
    if (current->failed.load(std::memory_order_acquire)) {
        Penalise(server);
        requesting = false;
        co_return;
    }
    receivedTime = engine::Time::realtimeSinceStartup();
    const std::uint64_t ms = TransmitMilliseconds(current->data);
    answerTime = LocalFromUtcTicks(Ticks1900() + static_cast<std::int64_t>(ms) * TicksPerMillisecond);
    if (ms < Milliseconds1901) {
        // A zero or nearly zero timestamp is no time at all, in whichever zone it is read.
        Penalise(server);
    } else {
        int& score = ScoreOf(server);
        score = std::min(MAX_SCORE, score + INCR_SCORE);
        fetched = true;
    }
    SaveScores();
    requesting = false;
}

engine::Routine NTPService::FetchLoop() {
    while (!fetched) {
        if (!requesting && EngineUtil::CanUseInternet())
            TryRequest();
        co_await engine::RealSeconds(timeout);
    }
    ClearRequestThread();
    fetchRoutine = {};
    FetchedCallback callback = std::move(onFetched);
    onFetched = {};
    callback(now());
}

}  // namespace Tavik
