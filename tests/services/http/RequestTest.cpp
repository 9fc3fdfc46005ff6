/*
 * Sends requests through RequestManager to a local server and checks what reaches the server and
 * what the caller hears. Each call returns or creates a Request that works while frames run, and
 * its outcome arrives through a success or a failure callback, collected in Heard. The tests
 * therefore wait for a callback or a server hit, then often run a few more frames to catch a
 * second answer. Request numbers, latency records and the online setting are shared by the whole
 * process, so tests set them up before relying on them.
 */
#include <optional>

#include "engine/core/Object.h"
#include "foundation/text/JsonValue.h"
#include "platform/http/Form.h"
#include "services/http/HttpFixture.h"
#include "services/http/RequestManager.h"

using Tavik::JsonObject;
using Tavik::JsonValue;
using Tavik::Request;
using Tavik::RequestManager;
using HttpError = Request::HttpError;

namespace {

/// What a request told its caller.
struct Heard {
    std::optional<HttpError> failure;
    std::optional<Tavik::RequestResult> result;
    // Counts successes and failures together, so a request that answers twice shows up even if
    // both answers agree.
    int calls = 0;

    // The callback keeps a pointer to this object, so a Heard must stay in place for as long as
    // its request can still answer.
    engine::Callback<HttpError> onFailure() {
        return engine::Callback<HttpError>([this](HttpError e) {
            failure = e;
            ++calls;
        });
    }
    // T has to be a type that RequestResult can hold; the tests use std::string and JsonObject.
    // The value is copied, so it can be read after the callback returns.
    template <class T>
    engine::Callback<const T&> onSuccess() {
        return engine::Callback<const T&>([this](const T& value) {
            result = value;
            ++calls;
        });
    }
};

// Call this only after a text success: the optional is read unchecked, and std::get throws if the
// result holds another type.
JsonObject Echo(const Heard& heard) {
    return JsonValue::Parse(std::get<std::string>(*heard.result)).AsMap();
}

// Names come out in byte order, capitals before the underscore and the underscore before small
// letters, so "ZRI" precedes "_now".
std::vector<std::string> FieldNames(const JsonObject& echo) {
    std::vector<std::string> names;
    for (const auto& [name, values] : echo.at("fields").AsMap())
        names.push_back(name);
    return names;
}

}  // namespace

TEST_F(HttpTest, NumbersRunToAThousandThenStartAtZero) {
    // Starting from 999, the first request takes 1000 and the second wraps to 0, so a number is
    // not unique over a long run.
    Request::REQ_ID = 999;
    Heard heard;
    Request& first = RequestManager::GetText(server.url("/body?text=a"), heard.onSuccess<std::string>());
    Request& second = RequestManager::GetText(server.url("/body?text=b"), heard.onSuccess<std::string>());
    Frames(1);
    EXPECT_EQ(first.reqId, 1000);
    EXPECT_EQ(second.reqId, 0);
    EXPECT_EQ(Request::getLastRequestID(), 0);
}

TEST_F(HttpTest, APostWithoutFormSendsTheTimeAndTheNumber) {
    Heard heard;
    RequestManager::GetText(Request::HttpMethod::Post, server.url("/echo"), heard.onSuccess<std::string>());
    ASSERT_TRUE(RunUntil([&] { return heard.calls > 0; }));
    const JsonObject echo = Echo(heard);
    EXPECT_EQ(echo.at("method").AsText(), "POST");
    EXPECT_EQ(FieldNames(echo), (std::vector<std::string>{"ZRI", "_now"}));
    // The field must match the request's own number, while the time differs from run to run and is
    // checked by name alone.
    EXPECT_EQ(echo.at("fields").At("ZRI").At(0).AsText(), std::to_string(Request::getLastRequestID()));
}

TEST_F(HttpTest, ASecureFormSendsOnlyItsEnvelope) {
    auto form = std::make_shared<platform::http::Form>();
    form->AddField("score", "12 34");
    Heard heard;
    RequestManager::GetJson(Request::HttpMethod::Post, server.url("/echo"), form, true, 0,
                            heard.onSuccess<JsonObject>(), heard.onFailure());
    // The echo is plain JSON and cannot be deciphered: the caller hears one parse error.
    ASSERT_TRUE(RunUntil([&] { return heard.calls > 0; }));
    EXPECT_EQ(heard.failure, HttpError::InternalServerError);
    Frames(5);
    // The extra frames would reveal a second callback after the parse error.
    EXPECT_EQ(heard.calls, 1);

    Heard plain;
    auto sealedForm = std::make_shared<platform::http::Form>();
    sealedForm->AddField("score", "12 34");
    Request& request = RequestManager::GetText(Request::HttpMethod::Post, server.url("/echo"), sealedForm,
                                               plain.onSuccess<std::string>());
    // This GetText call has no secure argument, so the mode is set on the returned request, still
    // early enough to seal the form. The text answer is not deciphered, which lets the echo be
    // read as it is.
    request.SetSecureMode(true);
    ASSERT_TRUE(RunUntil([&] { return plain.calls > 0; }));
    const JsonObject echo = Echo(plain);
    EXPECT_EQ(FieldNames(echo), (std::vector<std::string>{"_E", "_H", "_P"}));
    const auto& fields = echo.at("fields");
    EXPECT_EQ(fields.At("_E").At(0).AsText(), "1");
    EXPECT_EQ(fields.At("_H").At(0).AsText(), "application/x-www-form-urlencoded");
    const std::string sealed = fields.At("_P").At(0).AsText();
    EXPECT_NE(sealed.find('|'), std::string::npos);
    // The sealed part is the url-encoded form, with the space turned into a plus and the request
    // number added after the caller's own fields. Unlike a post without a form, it has no "_now".
    EXPECT_EQ(Tavik::ConvertUtil::DecryptData(sealed, {}, false),
              "score=12+34&ZRI=" + std::to_string(Request::getLastRequestID()));
}

TEST_F(HttpTest, AddressesAndTheNetworkAreCheckedBeforeSending) {
    Heard shortAddress;
    RequestManager::GetText("abc", shortAddress.onSuccess<std::string>(), shortAddress.onFailure());
    Frames(2);
    EXPECT_EQ(shortAddress.failure, HttpError::Unknown);
    // A refused request leaves no component behind on the manager.
    EXPECT_TRUE(RequestManager::instance().object().GetComponents<Request>().empty());

    // The variable is looked up when a request is made, so changing it here takes effect at once.
    // It outlives the test, hence the return to "1" below.
    setenv("GORPY_ONLINE", "0", 1);
    Heard offline;
    RequestManager::GetText(server.url("/body?text=x"), offline.onSuccess<std::string>(), offline.onFailure());
    Frames(2);
    EXPECT_EQ(offline.failure, HttpError::Offline);
    setenv("GORPY_ONLINE", "1", 1);

    // Ten characters that are not an http address are sent, and refused by the transfer itself.
    Heard other;
    RequestManager::GetText("ftp://127.0.0.1/x", other.onSuccess<std::string>(), other.onFailure());
    ASSERT_TRUE(RunUntil([&] { return other.calls > 0; }));
    EXPECT_EQ(other.failure, HttpError::InternalServerError);
    // The offline request was the one aimed at this path, so zero hits prove that it was stopped
    // before sending.
    EXPECT_EQ(Hits("/body"), 0);
}

TEST(RequestErrors, ErrorCodesComeFromTheFirstThreeCharacters) {
    // "503 Service Unavailable" is judged by "503" alone. Both a number without a code of its own,
    // such as 404, and text that is no number, such as "Cou", end as InternalServerError.
    const std::pair<const char*, HttpError> cases[] = {
        {"0", HttpError::Unknown},
        {"1", HttpError::Offline},
        {"408", HttpError::RequestTimeout},
        {"503 Service Unavailable", HttpError::ServiceUnavailable},
        {"401 Unauthorized", HttpError::Unauthorized},
        {"404 Not Found", HttpError::InternalServerError},
        {"Could not resolve host: nowhere", HttpError::InternalServerError},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(Request::ErrorFromText(text), code) << text;
}

TEST_F(HttpTest, RetriesUpToTheLimitAndFailsOnce) {
    Heard patient;
    // The limit counts attempts, not repeats: with two failures arranged, the third and last
    // attempt allowed succeeds, which makes three hits.
    RequestManager::GetText(Request::HttpMethod::Get, server.url("/flaky/a?fail=2"), nullptr, 3,
                            patient.onSuccess<std::string>(), patient.onFailure());
    ASSERT_TRUE(RunUntil([&] { return patient.calls > 0; }));
    EXPECT_EQ(std::get<std::string>(*patient.result), "ok");
    EXPECT_EQ(Hits("/flaky/a"), 3);

    Heard hasty;
    RequestManager::GetText(Request::HttpMethod::Get, server.url("/flaky/b?fail=5"), nullptr, 2,
                            hasty.onSuccess<std::string>(), hasty.onFailure());
    ASSERT_TRUE(RunUntil([&] { return hasty.calls > 0; }));
    Frames(3);
    EXPECT_EQ(hasty.calls, 1);
    EXPECT_EQ(hasty.failure, HttpError::ServiceUnavailable);
    // Five failures are arranged but the limit is 2, so the second 503 ends it and the caller
    // hears a single failure.
    EXPECT_EQ(Hits("/flaky/b"), 2);

    // Unauthorized is final whatever the limit.
    Heard refused;
    RequestManager::GetText(Request::HttpMethod::Get, server.url("/status/401"), nullptr, 5,
                            refused.onSuccess<std::string>(), refused.onFailure());
    ASSERT_TRUE(RunUntil([&] { return refused.calls > 0; }));
    EXPECT_EQ(refused.failure, HttpError::Unauthorized);
    EXPECT_EQ(Hits("/status/401"), 1);
}

TEST_F(HttpTest, ATimedOutFormIsRetriedWithItsFirstTimes) {
    auto form = std::make_shared<platform::http::Form>();
    form->AddField("a", "1");
    Heard heard;
    Request* asked = nullptr;
    RequestManager::GetText(Request::HttpMethod::Post, server.url("/status/408"), form, 0,
                            heard.onSuccess<std::string>(), heard.onFailure(),
                            Request::RetryConfirmCallback([&](Request& r) { asked = &r; }));
    ASSERT_TRUE(RunUntil([&] { return asked != nullptr; }));
    EXPECT_EQ(asked->error(), HttpError::RequestTimeout);
    EXPECT_EQ(asked->errorDescription(), "408");
    // Copied before Retry, because the same Request object is used again for the next attempt and
    // its time may change.
    const int sentAt = asked->reqTimeUTC;
    asked->Retry(true);
    // Retry writes these fields into the caller's own form, which is shared, so they can be seen
    // here before another frame runs.
    EXPECT_EQ(form->Find("FZE"), "1");
    EXPECT_EQ(form->Find("FZEUT"), std::to_string(sentAt));
    EXPECT_TRUE(form->Find("FZERT"));

    Request* again = asked;
    // Cleared so that the wait below ends with the second question and not with the first.
    asked = nullptr;
    ASSERT_TRUE(RunUntil([&] { return asked != nullptr; }));
    EXPECT_EQ(asked, again);
    // Declining delivers the failure during this call; no frames are needed before the check.
    asked->Retry(false);
    EXPECT_EQ(heard.failure, HttpError::RequestTimeout);
    EXPECT_EQ(Hits("/status/408"), 2);
}

TEST_F(HttpTest, JsonAnswers) {
    struct Case {
        std::string body;
        bool secure;
        std::optional<HttpError> failure;
        // The server time expected in the latency record: 0 when the answer has no usable "_tm",
        // and -1 when there must be no record because the body did not parse.
        int serverTime;
    };
    const std::string sealed = Tavik::ConvertUtil::EncryptData(R"({"v":2,"_tm":77})", {}, false);
    const std::string sealedError = Tavik::ConvertUtil::EncryptData(R"({"error":"1"})", {}, false);
    // An empty or null "error" counts as success. "1" means Unauthorized here, as text or as a
    // number, whereas ErrorFromText reads "1" as Offline. An array is valid JSON but no object, so
    // it fails like broken text and leaves no latency record.
    const std::vector<Case> cases = {
        {R"({"v":1,"_tm":1767225600})", false, std::nullopt, 1767225600},
        {R"({"v":1,"error":""})", false, std::nullopt, 0},
        {R"({"v":1,"error":null,"_tm":"soon"})", false, std::nullopt, 0},
        {R"({"error":"1"})", false, HttpError::Unauthorized, 0},
        {R"({"error":1})", false, HttpError::Unauthorized, 0},
        {R"({"error":"maintenance"})", false, HttpError::InternalServerError, 0},
        {R"([1,2])", false, HttpError::InternalServerError, -1},
        {"not json", false, HttpError::InternalServerError, -1},
        {R"({"v":)", false, HttpError::InternalServerError, -1},
        {sealed, true, std::nullopt, 77},
        {sealedError, true, HttpError::Unauthorized, 0},
        {"AAAA|garbage", true, HttpError::InternalServerError, -1},
    };
    RequestManager::useRecordRTT = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // The list is shared, so it is emptied for each case; otherwise the size check would count
        // earlier records.
        RequestManager::latencyList.clear();
        Heard heard;
        // The body travels inside the query, so its quotes, braces and bars have to be escaped.
        RequestManager::GetJson(Request::HttpMethod::Get, server.url("/body?text=" + platform::http::UrlEscape(c.body)),
                                nullptr, c.secure, 3, heard.onSuccess<JsonObject>(), heard.onFailure());
        ASSERT_TRUE(RunUntil([&] { return heard.calls > 0; }));
        Frames(2);
        EXPECT_EQ(heard.calls, 1);
        EXPECT_EQ(heard.failure, c.failure);
        if (!c.failure) {
            EXPECT_TRUE(std::get<JsonObject>(*heard.result).contains("v"));
        }
        if (c.serverTime < 0) {
            EXPECT_TRUE(RequestManager::latencyList.empty());
        } else {
            ASSERT_EQ(RequestManager::latencyList.size(), 1u);
            EXPECT_EQ(RequestManager::latencyList[0].requestTimeServer, c.serverTime);
        }
    }
    EXPECT_EQ(Hits("/body"), static_cast<int>(cases.size()));  // answers that fail to parse are not retried
}

TEST_F(HttpTest, TextIsTrimmedAfterTheEmptinessTest) {
    // Three spaces are not empty when tested, so they succeed and are trimmed to "" afterwards.
    // The truly empty body further down fails with Unknown.
    for (const auto& [body, expected] : {std::pair{"%20%20%20", ""}, std::pair{"%20hi%0A", "hi"}}) {
        Heard heard;
        RequestManager::GetText(server.url(std::string("/body?text=") + body), heard.onSuccess<std::string>(),
                                heard.onFailure());
        ASSERT_TRUE(RunUntil([&] { return heard.calls > 0; }));
        EXPECT_EQ(std::get<std::string>(*heard.result), expected);
    }
    Heard empty;
    RequestManager::GetText(server.url("/body?text="), empty.onSuccess<std::string>(), empty.onFailure());
    ASSERT_TRUE(RunUntil([&] { return empty.calls > 0; }));
    EXPECT_EQ(empty.failure, HttpError::Unknown);
}

TEST_F(HttpTest, AKilledRequestIsSilent) {
    Heard heard;
    Request& request = RequestManager::GetText(server.url("/hang"), heard.onSuccess<std::string>(), heard.onFailure());
    // Waiting for the hit makes sure that the request is killed while in flight and not before it
    // was sent.
    ASSERT_TRUE(RunUntil([&] { return Hits("/hang") == 1; }));
    // The component is gone from the manager after this, so `request` must not be used again.
    request.Kill();
    Frames(3);
    EXPECT_EQ(heard.calls, 0);
    EXPECT_TRUE(RequestManager::instance().object().GetComponents<Request>().empty());
}

TEST_F(HttpTest, LatencyRecordsAreTakenOnce) {
    RequestManager::useRecordRTT = true;
    RequestManager::AddLatency("http://a/b c", 100, 0.2509, 90);
    RequestManager::AddLatency("x", 101, 1.0, 0);
    // Each record reads request time, server time, milliseconds and escaped address, with "@"
    // between records. 0.2509 s becomes 250 because the fraction is dropped, and a space becomes
    // %20 here, not the plus used in forms.
    EXPECT_EQ(RequestManager::GetLatency(), "100,90,250,http%3A%2F%2Fa%2Fb%20c@101,0,1000,x");
    // Reading empties the list, so a record is handed out a single time.
    EXPECT_EQ(RequestManager::GetLatency(), "");
}
