#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "platform/http/Form.h"
#include "platform/http/WebRequest.h"
#include "services/http/JsonExtensions.h"
#include "storage/convert/ConvertUtil.h"

namespace engine::gfx {
class Texture;
}

namespace Tavik {

/// A downloaded bundle of assets: its bytes and the cache version asked for. Nothing in the game
/// loads bundles; the type exists so that the request layer can deliver one.
class AssetBundle {
public:
    AssetBundle(Bytes bytes, int version) : content(std::move(bytes)), cacheVersion(version) {}
    const Bytes& bytes() const { return content; }
    int version() const { return cacheVersion; }
    bool isLoaded() const { return loaded; }
    /// Frees the bundle (and, with `unloadAllLoadedObjects`, what was taken from it).
    void Unload(bool unloadAllLoadedObjects);

private:
    Bytes content;
    int cacheVersion = 0;
    bool loaded = true;
};

/// What a request delivers, by response type.
using RequestResult =
    std::variant<Bytes, std::shared_ptr<engine::gfx::Texture>, std::string, JsonObject, std::shared_ptr<AssetBundle>>;

/// One HTTP exchange with retries, carried out by a short-lived component of its own. The request
/// manager attaches it, the caller sets every option and callback in one chain in the same frame,
/// and the request starts by itself before the next frame: it numbers itself, prepares its form,
/// sends, turns the answer into the result of its response type and calls back, or derives an
/// error code and retries, asks its confirm callback, or fails. It removes itself when done, so
/// a caller must not keep it past its callbacks.
///
/// Callbacks may run after the caller's scene changed: bind them to an owner that dies with it.
/// Only the final failure reaches `onFailure`; a JSON answer holding "error" fails without retry.
class Request : public engine::Component {
public:
    enum class HttpMethod { Get = 0, Post = 1 };
    enum class ResponseType { AssetBundle = 0, Byte = 1, Texture = 2, Text = 3, Json = 4 };
    enum class HttpError {
        Unknown = 0,
        Offline = 1,
        Maintenance = 2,
        Unauthorized = 401,
        Forbidden = 403,
        RequestTimeout = 408,
        InternalServerError = 500,
        ServiceUnavailable = 503
    };
    using Form = platform::http::Form;
    using Headers = std::map<std::string, std::string>;
    using SuccessCallback = engine::Callback<const RequestResult&>;
    using FailureCallback = engine::Callback<HttpError>;
    using RetryConfirmCallback = engine::Callback<Request&>;

    /// The last request number handed out; numbers run 1 to 1000, then 0, 1, ...
    static inline int REQ_ID = 0;
    static constexpr int TIME_OUT = 37;
    static constexpr int TIME_OUT_BUNDLE = 87;
    static constexpr int TIME_OUT_FONT_BUNDLE = 120;

    int reqId = 0;
    int retryLimit = 3;  ///< most attempts; -1 for no limit
    int reqTimeUTC = 0;  ///< Unix seconds when the last attempt was sent
    float reqTime = 0;   ///< real seconds since start-up when the last attempt was sent
    HttpMethod method = HttpMethod::Get;
    bool secure = false;
    ResponseType responseType = ResponseType::Byte;
    std::string url;
    /// The form sent; the request adds its fields to it. Set before the request starts.
    std::shared_ptr<Form> formData;
    Headers headers;
    int cache = 0;
    bool isFontBundle = false;
    std::unique_ptr<platform::http::WebRequest> www;
    RetryConfirmCallback onRetryConfirm;
    FailureCallback onFailure;
    SuccessCallback onSuccess;
    bool success = false;

    Request& SetRetryLimit(int limit);
    Request& SetHttpMethod(HttpMethod httpMethod);
    Request& SetSecureMode(bool secureMode);
    Request& SetResponseType(ResponseType type);
    Request& SetUrl(std::string address);
    /// A form also makes the request a POST.
    Request& SetFormData(std::shared_ptr<Form> form);
    Request& SetHeaders(Headers extraHeaders);
    Request& SetCacheVersion(int version);
    Request& SetRetryConfirmCallback(RetryConfirmCallback callback);
    Request& SetFailureCallback(FailureCallback callback);
    /// The callback hears the result of the response type; a result of another type is an error.
    template <class T>
    Request& SetSuccessCallback(engine::Callback<const T&> callback) {
        if (!callback) {
            onSuccess = {};
            return *this;
        }
        onSuccess = SuccessCallback([callback](const RequestResult& result) {
            if (const T* value = std::get_if<T>(&result))
                callback(*value);
            else
                ReportWrongResult();
        });
        return *this;
    }
    Request& SetSuccessCallback(SuccessCallback callback);

    static int getLastRequestID() { return REQ_ID; }

    int retryCount() const { return retries; }
    void setRetryCount(int count) { retries = count; }
    HttpError error() const { return lastError; }
    void setError(HttpError e) { lastError = e; }
    const std::string& errorDescription() const { return description; }
    void setErrorDescription(std::string text) { description = std::move(text); }

    /// The answer to the confirm callback: true starts the next attempt, false fails the request.
    void Retry(bool forceRetry);
    /// Stops at once without any callback and removes the request.
    void Kill();

    /// The error code of an error text: its first three characters as a number when that is a
    /// member, else `InternalServerError`.
    static HttpError ErrorFromText(const std::string& text);

protected:
    void Started() override;
    void Destroyed() override;

private:
    enum class Outcome { Delivered, Failed, Waiting, Retrying };
    engine::Routine Attempts(bool afterFrame);
    void PrepareForm();
    /// Turns a finished exchange into a result; an error text when it is none.
    std::optional<std::string> Deliver(const platform::http::Response& response, RequestResult& result,
                                       bool& parseError);
    Outcome HandleError(std::string text, bool sent);
    void Ask();
    void Fail();
    void Finish();
    void DeliverJson(const JsonObject& object);
    static void ReportWrongResult();

    int retries = 0;
    HttpError lastError = HttpError::Unknown;
    std::string description;
    int unsentInARow = 0;
    bool finished = false;
    bool asking = false;  // the confirm callback is running
};

}  // namespace Tavik
