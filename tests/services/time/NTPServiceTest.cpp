/*
 * Runs the time service against small UDP servers on the loopback address and checks the time it
 * takes from them, the scores it keeps and how an attempt ends. A test writes the host list,
 * points the service at a responder's port, calls Init to merge the list with the stored scores,
 * then Fetch, and runs frames until the callback or the request state shows the outcome. The
 * service and its settings are shared instances, so the host list has to be written before Init.
 * Scores start at 100, gain 11 for a good answer, lose 7 for a failed one and stay within 9999
 * either way.
 */
#include "services/ServicesFixture.h"
#include "services/time/LoopbackTimeServer.h"
#include "services/time/NTPServers.h"
#include "services/time/NTPService.h"
#include "storage/prefs/EncryptedPrefStore.h"

using Tavik::DateTime;
using Tavik::NTPService;

namespace {

/// A time server that answers every request alike: a good time, a zero time, too few bytes, an
/// answer in client mode, or nothing.
class TimeResponder : public LoopbackTimeServer {
public:
    enum class Reply { Good, Zero, Short, ClientMode, Silent };

    // The base class starts its worker thread before this constructor is done, so the lambda holds
    // a copy of `reply` and calls a static function instead of touching this object.
    explicit TimeResponder(Reply reply, int limit = 8, double lifetime = 10)
        : LoopbackTimeServer([reply](std::string_view) { return Answer(reply); }, limit, lifetime) {}

    /// 2026-01-01 00:00:00.500 UTC as seconds since 1900.
    static constexpr std::uint32_t kSeconds = 3976214400u;

private:
    static std::optional<std::string> Answer(Reply reply) {
        if (reply == Reply::Silent)
            return std::nullopt;
        std::string answer(48, '\0');
        // The low three bits of the first byte are the NTP mode: 0x1B ends in 3, a client's
        // request, and 0x1C in 4, a server's answer.
        answer[0] = static_cast<char>(reply == Reply::ClientMode ? 0x1B : 0x1C);
        const std::uint32_t seconds = reply == Reply::Zero ? 0 : kSeconds;
        const std::uint32_t fraction = reply == Reply::Zero ? 0 : 0x80000000u;
        // The transmit time is big-endian: whole seconds in bytes 40 to 43, then the fraction in
        // units of 1/2^32, so 0x80000000 is half a second.
        for (int i = 0; i < 4; ++i) {
            answer[40 + i] = static_cast<char>(seconds >> (24 - 8 * i));
            answer[44 + i] = static_cast<char>(fraction >> (24 - 8 * i));
        }
        // Forty bytes end just before the transmit time, so the header is whole but there is no
        // time to read.
        if (reply == Reply::Short)
            answer.resize(40);
        return answer;
    }
};

class NTPTest : public ServicesTest {
protected:
    // Replaces both lists, so that no host from an earlier test is left among the servers.
    void UseServers(std::vector<std::string> hosts) {
        auto& settings = Tavik::NTPServers::instance();
        settings.globalServers = std::move(hosts);
        settings.chinaServers = {};
    }
    std::string Stored() { return Tavik::EncryptedPrefStore::GetString(NTPService::NTP_SERVER_SCORE, ""); }
    static std::int64_t Ticks(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return DateTime::FromCalendar(y, mo, d, h, mi, s).ticks;
    }
};

}  // namespace

TEST_F(NTPTest, APassTriesTheBestScoresFirstInListOrder) {
    UseServers({"a", "b", "c"});
    auto& service = NTPService::instance();
    service.Init();
    ASSERT_EQ(service.servers().size(), 3u);
    EXPECT_EQ(service.servers()[0].host, "a");
    EXPECT_EQ(service.servers()[2].host, "c");
    EXPECT_EQ(Stored(), "|a:100|b:100|c:100");

    // Of the stored entries, those of a and b are kept and c, which has none, gets 100. What does
    // not read as a host with a score is gone from the record that Init writes back.
    Tavik::EncryptedPrefStore::SetString(NTPService::NTP_SERVER_SCORE, "|a:111|b:93|junk|d:x|:5");
    service.Init();
    std::vector<std::string> order;
    for (const auto& s : service.servers())
        order.push_back(s.host + ":" + std::to_string(s.score));
    EXPECT_EQ(order, (std::vector<std::string>{"a:111", "c:100", "b:93"}));
    // The record keeps its own order, with c added at the end, while servers() is sorted by score.
    EXPECT_EQ(Stored(), "|a:111|b:93|c:100");
}

TEST_F(NTPTest, AGoodAnswerGivesTheServersTimeAdvancedByRealTime) {
    TimeResponder responder(TimeResponder::Reply::Good);
    UseServers({"127.0.0.1"});
    // 9990 plus 11 would be 10001, which shows the upper bound at work.
    Tavik::EncryptedPrefStore::SetString(NTPService::NTP_SERVER_SCORE, "|127.0.0.1:9990");
    clock.SetLocalOffset(9 * 3600);
    auto& service = NTPService::instance();
    service.port = responder.port;
    service.Init();
    std::optional<DateTime> heard;
    service.Fetch(NTPService::FetchedCallback([&](const DateTime& t) { heard = t; }));
    ASSERT_TRUE(RunUntil([&] { return heard.has_value(); }));
    EXPECT_TRUE(service.isFetched());
    // The answer's 00:00:00.5 UTC is 09:00:00.5 at the local offset of nine hours.
    const std::int64_t answer = Ticks(2026, 1, 1, 9) + DateTime::TicksPerSecond / 2;
    EXPECT_EQ(service.ntpDateTime().ticks, answer);
    EXPECT_EQ(service.ntpDateTime().kind, Tavik::DateTimeKind::Local);
    EXPECT_EQ(Stored(), "|127.0.0.1:9999");  // never above the highest score

    // Ten seconds of real time later, whatever the device's clock says.
    clock.ShiftUtc(-86400000);
    const DateTime before = service.now();
    Frames(600);
    EXPECT_NEAR(static_cast<double>(service.now().ticks - before.ticks) / DateTime::TicksPerSecond, 10.0, 0.02);

    // Fetched already: answered at once, nothing sent.
    const int served = responder.served;
    bool again = false;
    service.Fetch(NTPService::FetchedCallback([&](const DateTime&) { again = true; }));
    EXPECT_TRUE(again);
    EXPECT_EQ(responder.served, served);
}

TEST_F(NTPTest, BadAnswersCostPointsAndTheNextServerIsTried) {
    for (auto reply : {TimeResponder::Reply::Zero, TimeResponder::Reply::Short, TimeResponder::Reply::ClientMode}) {
        // With a limit of 1 the responder takes a single request and then stops.
        TimeResponder bad(reply, 1);
        UseServers({"127.0.0.1"});
        Tavik::EncryptedPrefStore::SetString(NTPService::NTP_SERVER_SCORE, "|127.0.0.1:-9995");
        auto& service = NTPService::instance();
        service.port = bad.port;
        service.Init();
        service.Fetch({});
        // `served` rises before the reply is sent, so the count alone would let the checks run too
        // early.
        ASSERT_TRUE(RunUntil([&] { return bad.served == 1 && !service.isRequesting(); }));
        EXPECT_FALSE(service.isFetched());
        EXPECT_EQ(service.scores().front().second, -9999);  // never below the lowest score
        service.Clear();
    }

    // A host that does not resolve fails like a socket error and frees the slot.
    UseServers({"", "127.0.0.1"});
    TimeResponder good(TimeResponder::Reply::Good);
    auto& service = NTPService::instance();
    service.port = good.port;
    Tavik::EncryptedPrefStore::SetString(NTPService::NTP_SERVER_SCORE, "");
    service.Init();
    bool heard = false;
    service.Fetch(NTPService::FetchedCallback([&](const DateTime&) { heard = true; }));
    ASSERT_TRUE(RunUntil([&] { return heard; }));
    // One Fetch went through both hosts: 100 - 7 = 93 for the first, 100 + 11 = 111 for the
    // second.
    EXPECT_EQ(Stored(), "|:93|127.0.0.1:111");
}

TEST_F(NTPTest, ASilentServerTimesOutAndARestartedFetchStillRuns) {
    TimeResponder silent(TimeResponder::Reply::Silent, 4);
    UseServers({"127.0.0.1"});
    auto& service = NTPService::instance();
    service.port = silent.port;
    service.timeout = 1;
    service.Init();
    service.Fetch({});
    ASSERT_TRUE(RunUntil([&] { return silent.served == 1; }));
    EXPECT_TRUE(service.isRequesting());
    // Restarting while the attempt waits starts an attempt of its own.
    service.Fetch({});
    EXPECT_TRUE(service.isRequesting());
    ASSERT_TRUE(RunUntil([&] { return silent.served == 2; }));
    ASSERT_TRUE(RunUntil([&] { return !service.isRequesting(); }, 5));
    // Two requests were sent but 7 points are gone, not 14: the attempt that the restart replaced
    // has cost nothing.
    EXPECT_EQ(service.scores().front().second, 93);
    service.Clear();
}

TEST_F(NTPTest, AnEmptyListMakesNoAttempt) {
    UseServers({});
    auto& service = NTPService::instance();
    service.Init();
    service.Fetch({});
    Frames(5);
    EXPECT_FALSE(service.isRequesting());
    EXPECT_FALSE(service.isFetched());
    // Compared in whole seconds, since the five frames have moved the clock by a fraction of one.
    EXPECT_EQ(service.now().ticks / DateTime::TicksPerSecond, Ticks(2026, 1, 1) / DateTime::TicksPerSecond);
}

TEST(NTPPackets, RequestAndTransmitTime) {
    const auto request = NTPService::MakeRequest();
    EXPECT_EQ(request[0], 0x1B);
    std::array<std::uint8_t, 48> answer{};
    answer[43] = 1;     // one second
    answer[44] = 0x40;  // a quarter
    // 1 * 1000 + 0x40 / 256 * 1000 = 1250, counted from the packet's own zero with no shift to
    // another epoch.
    EXPECT_EQ(NTPService::TransmitMilliseconds(answer), 1250u);
}
