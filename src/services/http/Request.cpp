#include "services/http/Request.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Texture.h"
#include "foundation/time/TimeUtil.h"
#include "services/http/RequestManager.h"
#include "storage/device/EngineUtil.h"

namespace Tavik {
namespace {

std::string Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

std::string NowText() {
    // "2026-01-05T10:20:30.1234567Z" cut to its whole seconds, with a blank for the "T".
    std::string text = TimeUtil::Now().ToRoundTripString().substr(0, 19);
    text[10] = ' ';
    return text;
}

void LogProc(const char* proc, int id, const std::string& url) {
    engine::Log::Warning("[TAVIK::Request] {0}(id={1}):: url = {2}", proc, id, url);
}

}  // namespace

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    (void)unloadAllLoadedObjects;  // nothing is ever taken from a bundle here
    content.clear();
    content.shrink_to_fit();
    loaded = false;
}

Request& Request::SetRetryLimit(int limit) {
    retryLimit = limit;
    return *this;
}
Request& Request::SetHttpMethod(HttpMethod httpMethod) {
    method = httpMethod;
    return *this;
}
Request& Request::SetSecureMode(bool secureMode) {
    secure = secureMode;
    return *this;
}
Request& Request::SetResponseType(ResponseType type) {
    responseType = type;
    return *this;
}
Request& Request::SetUrl(std::string address) {
    url = std::move(address);
    return *this;
}
Request& Request::SetFormData(std::shared_ptr<Form> form) {
    formData = std::move(form);
    if (formData)
        method = HttpMethod::Post;
    return *this;
}
Request& Request::SetHeaders(Headers extraHeaders) {
    headers = std::move(extraHeaders);
    return *this;
}
Request& Request::SetCacheVersion(int version) {
    cache = version;
    return *this;
}
Request& Request::SetRetryConfirmCallback(RetryConfirmCallback callback) {
    onRetryConfirm = std::move(callback);
    return *this;
}
Request& Request::SetFailureCallback(FailureCallback callback) {
    onFailure = std::move(callback);
    return *this;
}
Request& Request::SetSuccessCallback(SuccessCallback callback) {
    onSuccess = std::move(callback);
    return *this;
}

void Request::ReportWrongResult() {
    engine::Log::Error("[TAVIK::Request] the success callback does not take the result of its response type");
}

Request::HttpError Request::ErrorFromText(const std::string& text) {
    const std::string head = text.substr(0, 3);
    int number = 0;
    auto [end, failure] = std::from_chars(head.data(), head.data() + head.size(), number);
    if (!head.empty() && failure == std::errc() && end == head.data() + head.size()) {
        switch (number) {
            case 0:
            case 1:
            case 2:
            case 401:
            case 403:
            case 408:
            case 500:
            case 503: return static_cast<HttpError>(number);
            default: break;
        }
    }
    return HttpError::InternalServerError;
}

void Request::Started() {
    REQ_ID += 1;
    if (REQ_ID > 1000)
        REQ_ID = 0;
    reqId = REQ_ID;
    retries = 0;
    try {
        PrepareForm();
    } catch (const std::exception& e) {
        // A form whose body cannot be enciphered cannot be sent at all.
        engine::Log::Exception(e, "[TAVIK::Request] Start");
        lastError = HttpError::InternalServerError;
        description = e.what();
        Fail();
        return;
    }
    StartRoutine(Attempts(false));
}

void Request::PrepareForm() {
    if (method == HttpMethod::Post && !formData) {
        formData = std::make_shared<Form>();
        formData->AddField("_now", NowText());
    }
    if (!formData)
        return;
    formData->AddField("ZRI", REQ_ID);
    if (secure) {
        auto plain = formData;
        auto sealed = std::make_shared<Form>();
        sealed->AddField("_E", "1");
        sealed->AddField("_H", plain->contentType());
        sealed->AddField("_P", ConvertUtil::EncryptData(plain->data(), {}, false));
        formData = std::move(sealed);
    }
}

engine::Routine Request::Attempts(bool afterFrame) {
    if (afterFrame)
        co_await engine::NextFrame();
    for (;;) {
        std::string errorText;
        bool sent = false;
        if (!EngineUtil::CanUseInternet()) {
            errorText = "1";
        } else if (!(url.starts_with("http") || url.size() > 9)) {
            errorText = "0";
        } else {
            sent = true;
            unsentInARow = 0;
            isFontBundle = url.find("/font/") != std::string::npos;
            retries += 1;
            reqTimeUTC = TimeUtil::GetTimeStamp();
            reqTime = static_cast<float>(engine::Time::realtimeSinceStartup());

            platform::http::RequestOptions options;
            options.url = url;
            const bool post = formData && responseType != ResponseType::Texture;
            if (post) {
                options.method = platform::http::RequestOptions::Method::Post;
                options.body = formData->data();
                options.contentType = formData->contentType();
            }
            for (const auto& header : headers)
                options.headers.push_back(header);
            options.timeoutSeconds = responseType != ResponseType::AssetBundle ? TIME_OUT
                                     : isFontBundle                            ? TIME_OUT_FONT_BUNDLE
                                                                               : TIME_OUT_BUNDLE;
            www = std::make_unique<platform::http::WebRequest>(std::move(options));
            co_await engine::WaitWhile([this] { return !www->IsDone(); });

            RequestResult result;
            bool parseError = false;
            auto failed = Deliver(www->response(), result, parseError);
            www.reset();
            if (parseError) {
                LogProc("ProcParseError", reqId, url);
                lastError = HttpError::InternalServerError;
                Fail();
                co_return;
            }
            if (!failed) {
                if (responseType == ResponseType::Json) {
                    co_await engine::EndOfFrame();
                    DeliverJson(std::get<JsonObject>(result));
                    co_return;
                }
                success = true;
                RequestManager::AddLatency(url, reqTimeUTC, engine::Time::realtimeSinceStartup() - reqTime, 0);
                if (auto* bundle = std::get_if<std::shared_ptr<AssetBundle>>(&result); bundle && !onSuccess)
                    (*bundle)->Unload(true);
                if (onSuccess)
                    onSuccess(result);
                Finish();
                co_return;
            }
            errorText = std::move(*failed);
        }
        if (HandleError(std::move(errorText), sent) != Outcome::Retrying)
            co_return;
        co_await engine::NextFrame();
    }
}

std::optional<std::string> Request::Deliver(const platform::http::Response& response, RequestResult& result,
                                            bool& parseError) {
    if (response.networkError || response.httpError || !response.error.empty()) {
        if (!EngineUtil::CanUseInternet())
            return "1";
        if (response.code == 408)
            return "408";
        return response.error;
    }
    auto emptyBody = [&]() -> std::string { return response.error.empty() ? "0" : response.error; };
    switch (responseType) {
        case ResponseType::Byte: result = response.body; return std::nullopt;
        case ResponseType::Texture:
            try {
                result = engine::gfx::Texture::FromImage(engine::gfx::Image::Decode(response.body));
            } catch (const std::exception& e) {
                return std::string("Cannot decode the picture: ") + e.what();
            }
            return std::nullopt;
        case ResponseType::Text:
            if (response.body.empty())
                return emptyBody();
            result = Trim(response.text());
            return std::nullopt;
        case ResponseType::Json: {
            if (response.body.empty())
                return emptyBody();
            std::string text = Trim(response.text());
            try {
                if (secure)
                    text = ConvertUtil::DecryptData(text, {}, false);
                if (text.starts_with("{") || text.starts_with("[")) {
                    JsonValue parsed = JsonValue::Parse(text);
                    if (parsed.kind() == JsonValue::Kind::Map) {
                        result = std::move(parsed.AsMap());
                        return std::nullopt;
                    }
                }
            } catch (const std::exception&) {
                // Falls through to the parse error: a reply that does not decipher or parse is answered once.
            }
            parseError = true;
            return std::nullopt;
        }
        case ResponseType::AssetBundle:
            result = std::make_shared<AssetBundle>(response.body, cache);
            return std::nullopt;
    }
    return std::nullopt;
}

void Request::DeliverJson(const JsonObject& object) {
    int serverTime = 0;
    try {
        serverTime = Json::JsonExtensions::GetInt(object, "_tm", 0);
    } catch (const JsonError&) {
        serverTime = 0;
    }
    success = true;
    RequestManager::AddLatency(url, reqTimeUTC, engine::Time::realtimeSinceStartup() - reqTime, serverTime);
    auto error = object.find("error");
    if (error != object.end() && !Json::JsonExtensions::TextOf(error->second).empty()) {
        const auto code = Json::JsonExtensions::TextOf(error->second) == "1" ? HttpError::Unauthorized
                                                                             : HttpError::InternalServerError;
        lastError = code;
        if (onFailure)
            onFailure(code);
    } else if (onSuccess) {
        onSuccess(RequestResult(object));
    }
    Finish();
}

Request::Outcome Request::HandleError(std::string text, bool sent) {
    LogProc("ProcError", reqId, url);
    text = Trim(text.empty() ? std::string("0") : text);
    if (text.empty())
        text = "0";
    description = text;
    lastError = ErrorFromText(text);
    if (!sent)
        ++unsentInARow;

    if (isFontBundle) {
        Fail();
        return Outcome::Failed;
    }
    if ((lastError == HttpError::Offline || lastError == HttpError::RequestTimeout) && onRetryConfirm) {
        Ask();
        return Outcome::Waiting;
    }
    if (lastError == HttpError::Unauthorized || lastError == HttpError::Forbidden) {
        Fail();
        return Outcome::Failed;
    }
    // Attempts that never left send nothing and raise no count; they are bounded all the same.
    const bool underLimit = retryLimit == -1 || (sent ? retries < retryLimit : unsentInARow <= retryLimit);
    if (underLimit) {
        if (onRetryConfirm) {
            Ask();
            return Outcome::Waiting;
        }
        return Outcome::Retrying;
    }
    Fail();
    return Outcome::Failed;
}

void Request::Ask() {
    asking = true;
    onRetryConfirm(*this);
    asking = false;
}

void Request::Retry(bool forceRetry) {
    if (finished || www)
        return;  // only a request waiting for its answer takes one
    if (!forceRetry) {
        Fail();
        return;
    }
    if (formData && lastError == HttpError::RequestTimeout && retries == 1) {
        formData->AddField("FZE", 1);
        formData->AddField("FZERT", fmt::format("{}", reqTime));
        formData->AddField("FZEUT", std::to_string(reqTimeUTC));
    }
    // An answer given inside the confirm callback starts the attempt on the next frame, so that a
    // request refused before sending cannot recurse.
    StartRoutine(Attempts(asking));
}

void Request::Fail() {
    if (finished)
        return;
    finished = true;
    if (onFailure)
        onFailure(lastError);
    engine::Destroy(*this);
}

void Request::Finish() {
    finished = true;
    engine::Destroy(*this);
}

void Request::Kill() {
    finished = true;
    StopAllRoutines();
    www.reset();
    onRetryConfirm = {};
    onFailure = {};
    onSuccess = {};
    engine::DestroyImmediate(*this);
}

void Request::Destroyed() {
    finished = true;
    www.reset();
    onRetryConfirm = {};
    onFailure = {};
    onSuccess = {};
}

}  // namespace Tavik
