/*
 * Checks cached text requests, awaitable byte requests and the JSON readers, the first two against
 * a local HTTP server. A request test starts a call and then pumps with RunUntil until the
 * callback or task has finished, because a fetched answer arrives only while the loop runs; a
 * cached one comes inside the call. Hits counts what reached the server, which tells a cached
 * answer from a fetched one. The JSON test needs no server and reads from one parsed map.
 */
#include <fstream>

#include "engine/core/Routine.h"
#include "platform/Files.h"
#include "services/http/HttpFixture.h"
#include "services/http/JsonExtensions.h"
#include "services/http/RequestUtil.h"

namespace RequestUtil = Tavik::RequestUtil;
namespace JsonExtensions = Tavik::Json::JsonExtensions;
using Tavik::JsonValue;

// The folder and the digest are joined by exactly one slash, whether or not the folder ends in
// one. The digest covers the whole address with its query, so one more character gives another
// file.
TEST_F(HttpTest, CachePathsAreTheFolderAndTheAddressDigest) {
    const std::string url = "http://127.0.0.1/list.json?c=20260101";
    const std::string digest = Tavik::ConvertUtil::MD5(url);
    EXPECT_EQ(RequestUtil::GetCacheFilepath(url, "/tmp/cache"), "/tmp/cache/" + digest);
    EXPECT_EQ(RequestUtil::GetCacheFilepath(url, "/tmp/cache/"), "/tmp/cache/" + digest);
    EXPECT_EQ(RequestUtil::GetCacheFilepath(url), folder.string() + "/" + digest);
    EXPECT_NE(RequestUtil::GetCacheFilepath(url + "1"), RequestUtil::GetCacheFilepath(url));
}

TEST_F(HttpTest, CachedTextIsServedFromItsFileWithoutTraffic) {
    const std::string url = server.url("/body?text=fresh");
    std::optional<std::string> first, second;
    int calls = 0;
    RequestUtil::Text(url, RequestUtil::TextCallback([&](const std::optional<std::string>& t) {
                          first = t;
                          ++calls;
                      }));
    ASSERT_TRUE(RunUntil([&] { return calls == 1; }));
    EXPECT_EQ(first, "fresh");
    EXPECT_TRUE(RequestUtil::IsCached(url));
    EXPECT_EQ(platform::ReadFile(RequestUtil::GetCacheFilepath(url)), "fresh");

    // The file now differs from what the server would send, so the second text shows its source:
    // "fresh" would mean traffic, "from the cache" means the file.
    platform::WriteFileAtomic(RequestUtil::GetCacheFilepath(url), "from the cache");
    RequestUtil::Text(url, RequestUtil::TextCallback([&](const std::optional<std::string>& t) {
                          second = t;
                          ++calls;
                      }));
    EXPECT_EQ(calls, 2);  // answered inside the call
    EXPECT_EQ(second, "from the cache");
    EXPECT_EQ(Hits("/body"), 1);

    // Starts with a value so that the wait below ends only when the callback stores an empty
    // optional; an empty start would end it at once.
    std::optional<std::string> failed = "unset";
    RequestUtil::Text(server.url("/status/500"),
                      RequestUtil::TextCallback([&](const std::optional<std::string>& t) { failed = t; }));
    ASSERT_TRUE(RunUntil([&] { return !failed.has_value(); }));
    EXPECT_FALSE(RequestUtil::IsCached(server.url("/status/500")));
}

namespace {
// The coroutine keeps its own copy of the task pointer while it is suspended. The flag is written
// after the await, so it must outlive the routine.
engine::Routine Await(Tavik::ByteTaskPtr task, bool* resumed) {
    co_await *task;
    *resumed = true;
}
}  // namespace

TEST_F(HttpTest, AwaitableBytesReportFailuresAndCanBeCancelled) {
    auto& owner = scene().CreateObject("owner").AddComponent<Journal>();
    bool resumed = false;
    auto ok = RequestUtil::ByteAsync(server.url("/body?text=bytes"));
    owner.StartRoutine(Await(ok, &resumed));
    ASSERT_TRUE(RunUntil([&] { return resumed; }));
    EXPECT_FALSE(ok->IsFaulted());
    EXPECT_EQ(std::string(ok->result().begin(), ok->result().end()), "bytes");

    engine::CancelSource cancel;
    auto missing = RequestUtil::ByteAsync(server.url("/status/404"), cancel.token());
    ASSERT_TRUE(RunUntil([&] { return missing->IsDone(); }));
    EXPECT_TRUE(missing->IsFaulted());
    EXPECT_EQ(missing->error(), "404 Not Found");
    ASSERT_EQ(exceptions->lines.size(), 1u);
    EXPECT_EQ(exceptions->lines[0], "404|RequestUtil.ByteAsync2: internal onFailure|" + server.url("/status/404"));

    auto form = std::make_shared<platform::http::Form>();
    form->AddField("data", "x");
    auto hanging = RequestUtil::ByteAsync(server.url("/hang"), cancel.token(), form);
    ASSERT_TRUE(RunUntil([&] { return Hits("/hang") == 1; }));
    cancel.Cancel();
    ASSERT_TRUE(RunUntil([&] { return hanging->IsDone(); }, 1));
    EXPECT_TRUE(hanging->IsCancelled());
    // Still the one line from the 404: a cancelled request is not reported as an exception.
    EXPECT_EQ(exceptions->lines.size(), 1u);
}

TEST(JsonExtensions, ReadsValuesThroughTheirText) {
    const auto object = JsonValue::Parse(R"({"n":3,"s":"12","f":1.5,"t":true,"x":"a1","l":[{"a":1},null]})").AsMap();
    EXPECT_EQ(JsonExtensions::GetInt(object, "n", 9), 3);
    EXPECT_EQ(JsonExtensions::GetInt(object, "s", 9), 12);
    EXPECT_EQ(JsonExtensions::GetInt(object, "absent", 9), 9);
    // Only an absent key gives the default. A value that is present but does not read as a whole
    // number, such as "a1" or 1.5, throws.
    EXPECT_THROW(JsonExtensions::GetInt(object, "x", 0), Tavik::JsonError);
    EXPECT_THROW(JsonExtensions::GetInt(object, "f", 0), Tavik::JsonError);
    EXPECT_EQ(JsonExtensions::GetString(object, "n", ""), "3");
    EXPECT_EQ(JsonExtensions::GetString(object, "f", ""), "1.5");
    EXPECT_EQ(JsonExtensions::GetString(object, "t", ""), "True");
    EXPECT_EQ(JsonExtensions::GetString(object, "absent", "d"), "d");
    const auto list = JsonExtensions::GetDictionaryList(object, "l");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(JsonExtensions::GetInt(*list[0], "a", 0), 1);
    // A null entry keeps its place in the list as an empty element, so callers must test an
    // element before using it.
    EXPECT_FALSE(list[1]);
    EXPECT_TRUE(JsonExtensions::GetDictionaryList(object, "absent").empty());
    EXPECT_THROW(JsonExtensions::GetDictionaryList(object, "n"), Tavik::JsonError);
}
