// Damaged answers of a time server, and a damaged record of the servers' scores: the service takes
// a time it can read or counts the answer against its server, never crashes or waits for ever.
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/Mutations.h"
#include "services/ServicesFixture.h"
#include "services/time/NTPServers.h"
#include "services/time/NTPService.h"
#include "storage/prefs/EncryptedPrefStore.h"

using Tavik::DateTime;
using Tavik::NTPService;

namespace {

/// A time server on 127.0.0.1 that answers every request with the bytes it is given.
class ScriptedResponder {
public:
    ScriptedResponder() {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t size = sizeof(address);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        worker = std::thread([this] { Serve(); });
    }
    ~ScriptedResponder() {
        stop = true;
        worker.join();
        close(fd);
    }
    void Answer(std::string bytes) {
        std::lock_guard lock(mutex);
        next = std::move(bytes);
    }
    int port = 0;

private:
    void Serve() {
        while (!stop) {
            pollfd wait{fd, POLLIN, 0};
            if (poll(&wait, 1, 10) <= 0)
                continue;
            std::uint8_t request[64];
            sockaddr_in from{};
            socklen_t size = sizeof(from);
            if (recvfrom(fd, request, sizeof(request), 0, reinterpret_cast<sockaddr*>(&from), &size) <= 0)
                continue;
            std::lock_guard lock(mutex);
            sendto(fd, next.data(), next.size(), 0, reinterpret_cast<sockaddr*>(&from), size);
        }
    }

    int fd = -1;
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::string next;
    std::thread worker;
};

class MutatedTimeReplyTest : public ServicesTest {
protected:
    MutatedTimeReplyTest() {
        auto& settings = Tavik::NTPServers::instance();
        settings.globalServers = {"127.0.0.1"};
        settings.chinaServers = {};
    }
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
};

}  // namespace

TEST_F(MutatedTimeReplyTest, ADamagedAnswerGivesAReadableTimeOrCostsItsServerPoints) {
    // A server-mode answer of 2026-01-01 00:00:00.5 UTC.
    std::string good(48, '\0');
    good[0] = 0x1C;
    const std::uint32_t seconds = 3976214400u;
    for (int i = 0; i < 4; ++i)
        good[40 + i] = static_cast<char>(seconds >> (24 - 8 * i));
    good[44] = '\x80';

    ScriptedResponder server;
    auto& service = NTPService::instance();
    service.port = server.port;
    service.timeout = 1;
    service.Init();
    Mutator mutate(71, {std::string(1, '\x1C'), std::string(4, '\xff'), std::string(4, '\0'), std::string(8, '\x7f')});
    int fetched = 0, refused = 0;
    for (int i = 0, n = Mutator::Count(300); i < n; ++i) {
        server.Answer(i == 0 ? good : mutate(good));
        std::optional<DateTime> heard;
        service.Fetch(NTPService::FetchedCallback([&](const DateTime& t) { heard = t; }), true);
        ASSERT_TRUE(RunUntil([&] { return heard.has_value() || !service.isRequesting(); })) << "answer " << i;
        if (service.isFetched()) {
            ++fetched;
            ASSERT_TRUE(RunUntil([&] { return heard.has_value(); }));
            const DateTime now = service.now();
            EXPECT_GE(now.ticks, DateTime::FromCalendar(1901, 1, 1).ticks);
            EXPECT_LT(now.ticks, DateTime::FromCalendar(2037, 1, 1).ticks);
        } else {
            ++refused;
        }
    }
    EXPECT_GT(fetched, 1);
    EXPECT_GT(refused, 0);
}

TEST_F(MutatedTimeReplyTest, ADamagedRecordOfScoresKeepsWhatReads) {
    const std::string valid = "|127.0.0.1:111|time.example.com:-93|b:9999";
    Mutator mutate(72, {"|", ":", "-", "9999999999", "-2147483648", "::", "||"});
    auto& service = NTPService::instance();
    for (int i = 0, n = Mutator::Count(2000); i < n; ++i) {
        Tavik::EncryptedPrefStore::SetString(NTPService::NTP_SERVER_SCORE, mutate(valid));
        service.Init();
        for (const auto& [host, score] : service.scores())
            ASSERT_TRUE(score >= -NTPService::MAX_SCORE && score <= NTPService::MAX_SCORE) << host << ":" << score;
        ASSERT_EQ(service.servers().size(), 1u);
    }
}
