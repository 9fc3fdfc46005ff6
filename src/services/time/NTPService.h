#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "foundation/singleton/SingletonMB.h"
#include "foundation/time/DateTime.h"

namespace Tavik {

/// A clock that does not depend on the device's: one SNTP request to a time server, then the
/// server's answer plus the real time elapsed since it arrived. Servers are tried one at a time,
/// best score first; their scores are kept on the device so that good servers are asked first on
/// later runs. Each attempt runs on a worker thread of its own; everything else, the scores
/// included, stays on the main thread. `Init` must run before the first `Fetch`.
class NTPService : public SingletonMB<NTPService> {
public:
    static constexpr const char* NTP_SERVER_SCORE = "_NTP_SERVER_SCORE";
    static constexpr int BASE_SCORE = 100;
    static constexpr int INCR_SCORE = 11;
    static constexpr int DECR_SCORE = 7;
    static constexpr int MAX_SCORE = 9999;

    struct NTPServer {
        std::string host;
        int score = 0;
        int order = 0;  ///< the host's place in its list
    };
    using FetchedCallback = engine::Callback<const DateTime&>;

    /// Seconds: the receive time-out of one attempt and the period of the fetch loop.
    int timeout = 3;
    /// The servers' port; time servers listen on 123.
    int port = 123;

    void Init();
    /// Calls back with `now` at once when fetched (unless `forceFetch`); otherwise starts over and
    /// calls back once a server has answered well.
    void Fetch(FetchedCallback onFetched, bool forceFetch = false);
    /// The device's local time until a good answer; then the server's time advanced by real time.
    DateTime now() const;
    bool isFetched() const { return fetched; }
    void setIsFetched(bool value) { fetched = value; }

    /// Stops the fetch loop and the attempt under way; a later `Fetch` starts afresh.
    void Clear();
    void ClearRequestThread();
    void LoadScores();
    /// The pass of servers of the device's region, best score first, equal scores in list order.
    void MakeServerList();
    void SaveScores();
    /// Starts one attempt with the best server left in the pass (a new pass when none is left).
    void TryRequest();

    /// Scores in the order their servers were first met.
    const std::vector<std::pair<std::string, int>>& scores() const { return scoreList; }
    const std::vector<NTPServer>& servers() const { return pass; }
    bool isRequesting() const { return requesting; }
    /// The server's time of the last good answer, as local time.
    const DateTime& ntpDateTime() const { return answerTime; }

    /// The 48 bytes of a client request (version 3).
    static std::array<std::uint8_t, 48> MakeRequest();
    /// Milliseconds since 1900-01-01 00:00 UTC of an answer's transmit time.
    static std::uint64_t TransmitMilliseconds(const std::array<std::uint8_t, 48>& answer);

protected:
    void ApplicationQuitting() override { Clear(); }
    void Destroyed() override { Clear(); }

private:
    struct Attempt;
    engine::Routine FetchLoop();
    engine::Routine WaitForAnswer(std::shared_ptr<Attempt> attempt, std::string server);
    int& ScoreOf(const std::string& host);
    void Penalise(const std::string& host);

    bool fetched = false;
    std::vector<std::pair<std::string, int>> scoreList;
    std::vector<NTPServer> pass;
    engine::RoutineHandle fetchRoutine;
    std::string host;
    bool requesting = false;
    std::shared_ptr<Attempt> attempt;
    engine::RoutineHandle responseRoutine;
    double receivedTime = 0;
    DateTime answerTime;
    FetchedCallback onFetched;
};

}  // namespace Tavik
