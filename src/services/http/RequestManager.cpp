/*
 * Turns one-line calls into configured HTTP requests and keeps a list of round-trip times. The
 * short overloads fill in defaults and forward to the fullest overload of their result type, which
 * builds the request through `Make` and attaches the callbacks through `Configure`. Nothing is
 * sent inside these calls; failures arrive later through the callbacks. The latency half is
 * separate: `AddLatency` fills a static list and `GetLatency` drains it into one text.
 */
#include "services/http/RequestManager.h"

#include <cmath>

#include "engine/core/Object.h"

namespace Tavik {

// The address is the one free-form field, so it is escaped and comes last: the first three commas
// always end the three numbers, as in "100,101,256,address".
std::string LatencyInfo::ToString() const {
    return std::to_string(requestTime) + "," + std::to_string(requestTimeServer) + "," + std::to_string(latency) + "," +
           platform::http::UrlEscape(url);
}

// Each call adds a component of its own, so requests running side by side share no options or
// callbacks.
Request& RequestManager::Make(HttpMethod method, std::string url, FormPtr data, int retry, Request::ResponseType type) {
    Request& request = instance().object().AddComponent<Request>();
    // The order matters: a form turns the request into a POST, so `SetFormData` must follow
    // `SetHttpMethod`. The other way round, a `Get` passed together with a form would overwrite
    // that POST.
    request.SetHttpMethod(method)
        .SetSecureMode(false)
        .SetRetryLimit(retry)
        .SetResponseType(type)
        .SetUrl(std::move(url))
        .SetFormData(std::move(data));
    return request;
}

Request& RequestManager::GetByte(HttpMethod method, std::string url, FormPtr data, int retry, Success<Bytes> success,
                                 FailureCallback failure, RetryConfirmCallback confirm) {
    // The response type must match the callback's type. `SetSuccessCallback` looks for exactly
    // that alternative in the result variant, so a mismatched pair would still compile, but the
    // answer would be reported as a wrong result and never reach the callback.
    return Configure(Make(method, std::move(url), std::move(data), retry, Request::ResponseType::Byte), success,
                     failure, confirm);
}
Request& RequestManager::GetByte(std::string url, Success<Bytes> success, FailureCallback failure,
                                 RetryConfirmCallback confirm) {
    return GetByte(HttpMethod::Get, std::move(url), nullptr, 0, success, failure, confirm);
}
Request& RequestManager::GetByte(HttpMethod method, std::string url, Success<Bytes> success, FailureCallback failure,
                                 RetryConfirmCallback confirm) {
    return GetByte(method, std::move(url), nullptr, 0, success, failure, confirm);
}
Request& RequestManager::GetByte(HttpMethod method, std::string url, FormPtr data, Success<Bytes> success,
                                 FailureCallback failure, RetryConfirmCallback confirm) {
    return GetByte(method, std::move(url), std::move(data), 0, success, failure, confirm);
}

Request& RequestManager::GetTexture(HttpMethod method, std::string url, FormPtr data, int retry,
                                    Success<TexturePtr> success, FailureCallback failure,
                                    RetryConfirmCallback confirm) {
    // The callback receives a reference to a shared pointer; copying that pointer keeps the
    // texture alive after the callback returns.
    return Configure(Make(method, std::move(url), std::move(data), retry, Request::ResponseType::Texture), success,
                     failure, confirm);
}
Request& RequestManager::GetTexture(std::string url, Success<TexturePtr> success, FailureCallback failure,
                                    RetryConfirmCallback confirm) {
    return GetTexture(HttpMethod::Get, std::move(url), nullptr, 0, success, failure, confirm);
}
Request& RequestManager::GetTexture(HttpMethod method, std::string url, Success<TexturePtr> success,
                                    FailureCallback failure, RetryConfirmCallback confirm) {
    return GetTexture(method, std::move(url), nullptr, 0, success, failure, confirm);
}
Request& RequestManager::GetTexture(HttpMethod method, std::string url, FormPtr data, Success<TexturePtr> success,
                                    FailureCallback failure, RetryConfirmCallback confirm) {
    return GetTexture(method, std::move(url), std::move(data), 0, success, failure, confirm);
}

Request& RequestManager::GetText(HttpMethod method, std::string url, FormPtr data, int retry,
                                 Success<std::string> success, FailureCallback failure, RetryConfirmCallback confirm) {
    return Configure(Make(method, std::move(url), std::move(data), retry, Request::ResponseType::Text), success,
                     failure, confirm);
}
Request& RequestManager::GetText(std::string url, Success<std::string> success, FailureCallback failure,
                                 RetryConfirmCallback confirm) {
    return GetText(HttpMethod::Get, std::move(url), nullptr, 0, success, failure, confirm);
}
Request& RequestManager::GetText(HttpMethod method, std::string url, Success<std::string> success,
                                 FailureCallback failure, RetryConfirmCallback confirm) {
    return GetText(method, std::move(url), nullptr, 0, success, failure, confirm);
}
Request& RequestManager::GetText(HttpMethod method, std::string url, FormPtr data, Success<std::string> success,
                                 FailureCallback failure, RetryConfirmCallback confirm) {
    return GetText(method, std::move(url), std::move(data), 0, success, failure, confirm);
}

Request& RequestManager::GetJson(HttpMethod method, std::string url, FormPtr data, Headers headers, bool secure,
                                 int retry, Success<JsonObject> success, FailureCallback failure,
                                 RetryConfirmCallback confirm) {
    Request& request = Make(method, std::move(url), std::move(data), retry, Request::ResponseType::Json);
    // Replaces the `false` that `Make` set. This still takes effect because the request does not
    // start within this call.
    request.SetSecureMode(secure).SetHeaders(std::move(headers));
    return Configure(request, success, failure, confirm);
}
Request& RequestManager::GetJson(HttpMethod method, std::string url, FormPtr data, bool secure, int retry,
                                 Success<JsonObject> success, FailureCallback failure, RetryConfirmCallback confirm) {
    // The explicit empty `Headers{}` selects the overload above. Without it the arguments would
    // match this same overload and the call would recurse without end.
    return GetJson(method, std::move(url), std::move(data), Headers{}, secure, retry, success, failure, confirm);
}
Request& RequestManager::GetJson(std::string url, Success<JsonObject> success, FailureCallback failure,
                                 RetryConfirmCallback confirm) {
    return GetJson(HttpMethod::Get, std::move(url), nullptr, false, 0, success, failure, confirm);
}
Request& RequestManager::GetJson(std::string url, FormPtr data, Success<JsonObject> success, FailureCallback failure,
                                 RetryConfirmCallback confirm) {
    // `Get` holds only while `data` is null; a form makes this a POST.
    return GetJson(HttpMethod::Get, std::move(url), std::move(data), false, 0, success, failure, confirm);
}
Request& RequestManager::GetJson(std::string url, FormPtr data, bool secure, Success<JsonObject> success,
                                 FailureCallback failure, RetryConfirmCallback confirm) {
    return GetJson(HttpMethod::Get, std::move(url), std::move(data), secure, 0, success, failure, confirm);
}
Request& RequestManager::GetJson(std::string url, FormPtr data, Headers headers, bool secure,
                                 Success<JsonObject> success, FailureCallback failure, RetryConfirmCallback confirm) {
    // `Post` is passed outright, so the method does not depend on a form being given.
    return GetJson(HttpMethod::Post, std::move(url), std::move(data), std::move(headers), secure, 0, success, failure,
                   confirm);
}

Request& RequestManager::GetAssetBundle(std::string url, int version, Success<std::shared_ptr<AssetBundle>> success,
                                        FailureCallback failure, RetryConfirmCallback confirm) {
    // Bundles get a limit of 3 attempts, where the short overloads of the other result types pass
    // 0.
    Request& request = Make(HttpMethod::Get, std::move(url), nullptr, 3, Request::ResponseType::AssetBundle);
    request.SetCacheVersion(version);
    return Configure(request, success, failure, confirm);
}

void RequestManager::AddLatency(const std::string& url, int reqTimeUTC, double latency, int reqTimeServerUTC) {
    if (!useRecordRTT)
        return;
    // The values follow the member order of `LatencyInfo`, not the parameter order: the server
    // time comes before the latency. Seconds become whole milliseconds rounded down, so 0.2567
    // gives 256.
    latencyList.push_back({url, reqTimeUTC, reqTimeServerUTC, static_cast<int>(std::floor(latency * 1000))});
}

std::string RequestManager::GetLatency() {
    std::string text;
    for (const auto& info : latencyList) {
        // An empty text marks the first record. This works because a record is never empty, having
        // at least its commas, so two records give "a@b" with no "@" at either end.
        if (!text.empty())
            text += "@";
        text += info.ToString();
    }
    // Each record is handed out once; a caller that drops the returned text loses those records.
    latencyList.clear();
    return text;
}

}  // namespace Tavik
