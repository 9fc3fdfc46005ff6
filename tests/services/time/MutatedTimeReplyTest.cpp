// Damaged answers of a time server, and a damaged record of the servers' scores: the service takes
// a time it can read or counts the answer against its server, never crashes or waits for ever.
#include <chrono>
#include <mutex>

#include "engine/Mutations.h"
#include "services/ServicesFixture.h"
#include "services/time/LoopbackTimeServer.h"
#include "services/time/NTPServers.h"
#include "services/time/NTPService.h"
#include "storage/prefs/EncryptedPrefStore.h"

using Tavik::DateTime;
using Tavik::NTPService;

namespace {

/// A time server that answers every request with the bytes it is given.
class ScriptedResponder {
public:
    void Answer(std::string bytes) {
        std::lock_guard lock(mutex);
        next = std::move(bytes);
    }

private:
    std::mutex mutex;
    std::string next;

public:
    // Last, so that what it answers with is there before its worker starts.
    LoopbackTimeServer server{[this](std::string_view) {
        std::lock_guard lock(mutex);
        return std::optional<std::string>(next);
    }};
};

class MutatedTimeReplyTest : public ServicesTest {
protected:
    /// Hundreds of answers in a row: a short pause between frames keeps the run quick.
    static constexpr std::chrono::microseconds kPause{200};

    MutatedTimeReplyTest() {
        auto& settings = Tavik::NTPServers::instance();
        settings.globalServers = {"127.0.0.1"};
        settings.chinaServers = {};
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

    ScriptedResponder script;
    auto& service = NTPService::instance();
    service.port = script.server.port;
    service.timeout = 1;
    service.Init();
    Mutator mutate(71, {std::string(1, '\x1C'), std::string(4, '\xff'), std::string(4, '\0'), std::string(8, '\x7f')});
    int fetched = 0, refused = 0;
    for (int i = 0, n = Mutator::Count(300); i < n; ++i) {
        script.Answer(i == 0 ? good : mutate(good));
        std::optional<DateTime> heard;
        service.Fetch(NTPService::FetchedCallback([&](const DateTime& t) { heard = t; }), true);
        ASSERT_TRUE(RunUntil([&] { return heard.has_value() || !service.isRequesting(); }, 10, kPause))
            << "answer " << i;
        if (service.isFetched()) {
            ++fetched;
            ASSERT_TRUE(RunUntil([&] { return heard.has_value(); }, 10, kPause));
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
