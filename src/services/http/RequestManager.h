#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/singleton/SingletonMB.h"
#include "services/http/Request.h"

namespace Tavik {

/// One latency record: when an attempt was sent, the server's own time from its answer, and the
/// milliseconds until the answer arrived.
struct LatencyInfo {
    std::string url;
    int requestTime = 0;
    int requestTimeServer = 0;
    int latency = 0;

    /// "requestTime,requestTimeServer,latency,escaped address".
    std::string ToString() const;
};

/// The factory of requests. Every call attaches a new `Request` to the manager's own object
/// (kept across scene loads), configures it and returns at once; the request starts on the next
/// frame and answers through its callbacks. The returned request may be killed; it must not be
/// kept past its callbacks.
class RequestManager : public SingletonMB<RequestManager> {
public:
    using HttpMethod = Request::HttpMethod;
    using Form = Request::Form;
    using FormPtr = std::shared_ptr<Form>;
    using Headers = Request::Headers;
    using FailureCallback = Request::FailureCallback;
    using RetryConfirmCallback = Request::RetryConfirmCallback;
    template <class T>
    using Success = engine::Callback<const T&>;

    /// Latency is recorded only while this is set; nothing in the game sets it.
    static inline bool useRecordRTT = false;
    static inline std::vector<LatencyInfo> latencyList;

    static Request& GetByte(HttpMethod method, std::string url, FormPtr data, int retry, Success<Bytes> success,
                            FailureCallback failure = {}, RetryConfirmCallback confirm = {});
    static Request& GetByte(std::string url, Success<Bytes> success, FailureCallback failure = {},
                            RetryConfirmCallback confirm = {});
    static Request& GetByte(HttpMethod method, std::string url, Success<Bytes> success, FailureCallback failure = {},
                            RetryConfirmCallback confirm = {});
    static Request& GetByte(HttpMethod method, std::string url, FormPtr data, Success<Bytes> success,
                            FailureCallback failure = {}, RetryConfirmCallback confirm = {});

    using TexturePtr = std::shared_ptr<engine::gfx::Texture>;
    static Request& GetTexture(HttpMethod method, std::string url, FormPtr data, int retry, Success<TexturePtr> success,
                               FailureCallback failure = {}, RetryConfirmCallback confirm = {});
    static Request& GetTexture(std::string url, Success<TexturePtr> success, FailureCallback failure = {},
                               RetryConfirmCallback confirm = {});
    static Request& GetTexture(HttpMethod method, std::string url, Success<TexturePtr> success,
                               FailureCallback failure = {}, RetryConfirmCallback confirm = {});
    static Request& GetTexture(HttpMethod method, std::string url, FormPtr data, Success<TexturePtr> success,
                               FailureCallback failure = {}, RetryConfirmCallback confirm = {});

    static Request& GetText(HttpMethod method, std::string url, FormPtr data, int retry, Success<std::string> success,
                            FailureCallback failure = {}, RetryConfirmCallback confirm = {});
    static Request& GetText(std::string url, Success<std::string> success, FailureCallback failure = {},
                            RetryConfirmCallback confirm = {});
    static Request& GetText(HttpMethod method, std::string url, Success<std::string> success,
                            FailureCallback failure = {}, RetryConfirmCallback confirm = {});
    static Request& GetText(HttpMethod method, std::string url, FormPtr data, Success<std::string> success,
                            FailureCallback failure = {}, RetryConfirmCallback confirm = {});

    static Request& GetJson(HttpMethod method, std::string url, FormPtr data, Headers headers, bool secure, int retry,
                            Success<JsonObject> success, FailureCallback failure = {},
                            RetryConfirmCallback confirm = {});
    static Request& GetJson(HttpMethod method, std::string url, FormPtr data, bool secure, int retry,
                            Success<JsonObject> success, FailureCallback failure = {},
                            RetryConfirmCallback confirm = {});
    /// A GET, or a POST when a form is given; not secure unless told; no retry.
    static Request& GetJson(std::string url, Success<JsonObject> success, FailureCallback failure = {},
                            RetryConfirmCallback confirm = {});
    static Request& GetJson(std::string url, FormPtr data, Success<JsonObject> success, FailureCallback failure = {},
                            RetryConfirmCallback confirm = {});
    static Request& GetJson(std::string url, FormPtr data, bool secure, Success<JsonObject> success,
                            FailureCallback failure = {}, RetryConfirmCallback confirm = {});
    /// Always a POST.
    static Request& GetJson(std::string url, FormPtr data, Headers headers, bool secure, Success<JsonObject> success,
                            FailureCallback failure = {}, RetryConfirmCallback confirm = {});

    static Request& GetAssetBundle(std::string url, int version, Success<std::shared_ptr<AssetBundle>> success,
                                   FailureCallback failure = {}, RetryConfirmCallback confirm = {});

    /// Records a latency while recording is on; `latency` is in seconds.
    static void AddLatency(const std::string& url, int reqTimeUTC, double latency, int reqTimeServerUTC);
    /// The records joined with "@", oldest first, and empties the list; the empty text for none.
    static std::string GetLatency();

private:
    template <class T>
    static Request& Configure(Request& request, const Success<T>& success, const FailureCallback& failure,
                              const RetryConfirmCallback& confirm) {
        return request.SetRetryConfirmCallback(confirm).SetFailureCallback(failure).SetSuccessCallback(success);
    }
    static Request& Make(HttpMethod method, std::string url, FormPtr data, int retry, Request::ResponseType type);
};

}  // namespace Tavik
