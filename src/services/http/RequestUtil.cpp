/*
 * Turns one-callback calls for JSON, text, pictures and bytes into RequestManager requests, and
 * adds a file cache in front of the text and picture ones. A cached call picks one of three
 * routes: read the address itself as a local file, read the cache file, or download and then write
 * the cache file. Reads answer before the call returns, while downloads go through the callbacks
 * handed to RequestManager. A failure reaches the caller as an empty optional or false. The
 * ByteAsync family bypasses those callbacks: a coroutine polls a WebRequest every frame and
 * settles a shared task.
 */
#include "services/http/RequestUtil.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "platform/Files.h"
#include "services/analytics/AnalyticControl.h"
#include "services/http/RequestManager.h"
#include "services/providers/AssetFolders.h"

namespace Tavik::RequestUtil {
namespace {

using HttpError = Request::HttpError;
using TexturePtr = std::shared_ptr<engine::gfx::Texture>;

// The error_code overload turns a file system error, such as an unreadable parent folder, into
// false instead of an exception. A directory also gives false, so a folder path is not mistaken
// for a cache file.
bool FileExists(std::string_view path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

// Cache files are replaced whole; a failing write leaves the download answered all the same.
void WriteCache(const std::string& filepath, std::string_view content) {
    // An empty path is how callers ask for a download without a cache.
    if (filepath.empty())
        return;
    try {
        const std::filesystem::path file(filepath);
        // A bare file name has no parent path, and there is no folder to create for it.
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path());
        platform::WriteFileAtomic(file, content);
    } catch (const std::exception& e) {
        engine::Log::Info("[TAVIK::RequestUtil] cache not written: {}", e.what());
    }
}

// The result becomes the DoneCallback answer, so a download that succeeds without a widget to show
// it still answers false.
bool Show(const TextureTarget& target, TexturePtr texture) {
    if (!target)
        return false;
    target->setTexture(std::move(texture));
    return true;
}

// All parameters are taken by value because the coroutine outlives the call that starts it; the
// frame must own the task, the token and the reason across each suspension.
engine::Routine Download(ByteTaskPtr task, platform::http::RequestOptions options, CancelToken cancel,
                         std::string reason) {
    // Copied before options is moved into the request, since the failure report still needs the
    // address.
    const std::string url = options.url;
    auto web = std::make_unique<platform::http::WebRequest>(std::move(options));
    // A null token means the download cannot be cancelled, and the loop then ends only when the
    // request is done.
    auto cancelled = [&cancel] { return cancel && *cancel; };
    while (!web->IsDone() && !cancelled())
        co_await engine::NextFrame();
    // The token is read again after the loop, so a request that finishes in the same frame as the
    // cancellation still counts as cancelled. Returning here also keeps cancellations out of the
    // analytics report below.
    if (!web->IsDone() || cancelled()) {
        web->Abort();
        task->Fault("Cancelled", true);
        co_return;
    }
    const auto& response = web->response();
    if (response.networkError || response.httpError) {
        AnalyticControl::RecordCustomException(std::to_string(response.code), reason, url);
        task->Fault(response.error);
        co_return;
    }
    task->Complete(response.body);
}

// Returns the task at once, while the routine holds a second reference to it and settles it later.
// A null form leaves the request method at its default.
ByteTaskPtr StartDownload(std::string url, CancelToken cancel, FormPtr form, const char* reason) {
    auto task = std::make_shared<ByteTask>();
    platform::http::RequestOptions options;
    options.url = std::move(url);
    options.timeoutSeconds = BYTE_ASYNC_TIME_OUT;
    if (form) {
        options.method = platform::http::RequestOptions::Method::Post;
        options.body = form->data();
        options.contentType = form->contentType();
    }
    RequestManager::instance().StartRoutine(Download(task, std::move(options), std::move(cancel), reason));
    return task;
}

}  // namespace

// The whole address is hashed, so two addresses that differ only in their query get separate
// files. With path "/tmp/c" the result is "/tmp/c/" followed by the hash; "/tmp/c/" gives the same
// result.
std::string GetCacheFilepath(std::string_view url, std::string_view path) {
    std::string folder = path.empty() ? AssetFolders::persistentDataPath().string() : std::string(path);
    if (!folder.ends_with('/'))
        folder += '/';
    return folder + ConvertUtil::MD5(url);
}

// Looks only in the persistent data folder, so a file cached under a caller's own path is not
// found here.
bool IsCached(std::string_view url) {
    return !url.empty() && url.starts_with("http") && FileExists(GetCacheFilepath(url));
}

// The name is hashed like an address: this asks for the cache file derived from the name, not for
// a file called that. Unlike IsCached, it needs no "http" prefix.
bool IsCachedFile(std::string_view filename) {
    return !filename.empty() && FileExists(GetCacheFilepath(filename));
}

// The callback is copied into both handlers because either outcome may have to answer it. The
// optional it receives is a temporary that lives only for the call, so a receiver that needs the
// object later must copy it.
void Api(std::string url, FormPtr data, Headers headers, bool secure, JsonCallback callback) {
    RequestManager::GetJson(
        std::move(url), std::move(data), std::move(headers), secure,
        engine::Callback<const JsonObject&>([callback](const JsonObject& object) { callback(object); }),
        Request::FailureCallback([callback](HttpError) { callback(std::nullopt); }));
}
void Api(std::string url, FormPtr data, JsonCallback callback) {
    Api(std::move(url), std::move(data), Headers{}, false, std::move(callback));
}
void Api(std::string url, FormPtr data, bool secure, JsonCallback callback) {
    Api(std::move(url), std::move(data), Headers{}, secure, std::move(callback));
}
void Api(std::string url, FormPtr data, Headers headers, JsonCallback callback) {
    Api(std::move(url), std::move(data), std::move(headers), false, std::move(callback));
}

void Byte(std::string url, BytesCallback callback) {
    // The failure handler needs the address after url has been moved into the request.
    const std::string address = url;
    RequestManager::GetByte(std::move(url),
                            engine::Callback<const Bytes&>([callback](const Bytes& bytes) { callback(bytes); }),
                            Request::FailureCallback([callback, address](HttpError error) {
                                // The report is named by the numeric HttpError value here, whereas
                                // ByteAsync reports the response code.
                                AnalyticControl::RecordCustomException(std::to_string(static_cast<int>(error)),
                                                                       "RequestUtil.Byte: internal onFailure", address);
                                callback(std::nullopt);
                            }));
}

void Text(std::string url, TextCallback callback) {
    // Computed in its own statement because the order in which arguments are evaluated is
    // unspecified; url could otherwise be moved from before it is hashed.
    std::string cache = GetCacheFilepath(url);
    Text(std::move(url), std::move(cache), std::move(callback));
}

void Text(std::string url, std::string cacheFilepath, TextCallback callback) {
    // The prefix test also covers "https". An address without the prefix that names no existing
    // file falls through to the cache and then to a request.
    if (!url.starts_with("http") && FileExists(url))
        Text_LoadCache(url, std::move(callback));
    else if (cacheFilepath.empty() || !FileExists(cacheFilepath))
        Text_RequestAndMakeCache(std::move(url), std::move(cacheFilepath), std::move(callback));
    else
        Text_LoadCache(cacheFilepath, std::move(callback));
}

void TextWithoutCache(std::string url, TextCallback callback) {
    Text_Request(std::move(url), std::move(callback));
}

void Text_Request(std::string url, TextCallback callback) {
    RequestManager::GetText(
        Request::HttpMethod::Get, std::move(url),
        engine::Callback<const std::string&>([callback](const std::string& text) { callback(text); }),
        Request::FailureCallback([callback](HttpError) { callback(std::nullopt); }));
}

// The callback runs before this function returns, so callers must be ready for an answer during
// their own call.
void Text_LoadCache(const std::string& filepath, TextCallback callback) {
    callback(FileExists(filepath) ? platform::ReadFile(filepath) : std::nullopt);
}

void Text_RequestAndMakeCache(std::string url, std::string filepath, TextCallback callback) {
    RequestManager::GetText(Request::HttpMethod::Get, std::move(url),
                            engine::Callback<const std::string&>([callback, filepath](const std::string& text) {
                                // Written before the callback runs, so a receiver that looks for
                                // the file finds it if the write succeeded.
                                WriteCache(filepath, text);
                                callback(text);
                            }),
                            Request::FailureCallback([callback](HttpError) { callback(std::nullopt); }));
}

void Texture(std::string url, TextureTarget uiTexture, DoneCallback callback) {
    std::string cache = GetCacheFilepath(url);
    Texture(std::move(url), std::move(cache), std::move(uiTexture), std::move(callback));
}

// Takes the same three routes as Text, in the same order.
void Texture(std::string url, std::string cacheFilepath, TextureTarget uiTexture, DoneCallback callback) {
    if (!url.starts_with("http") && FileExists(url))
        Texture_LoadCache(url, std::move(uiTexture), std::move(callback));
    else if (cacheFilepath.empty() || !FileExists(cacheFilepath))
        Texture_RequestAndMakeCache(std::move(url), std::move(cacheFilepath), std::move(uiTexture),
                                    std::move(callback));
    else
        Texture_LoadCache(cacheFilepath, std::move(uiTexture), std::move(callback));
}

void Texture_Request(std::string url, TextureTarget uiTexture, DoneCallback callback) {
    RequestManager::GetTexture(Request::HttpMethod::Get, std::move(url),
                               engine::Callback<const TexturePtr&>([callback, uiTexture](const TexturePtr& texture) {
                                   callback(Show(uiTexture, texture));
                               }),
                               Request::FailureCallback([callback](HttpError) { callback(false); }));
}

void Texture_LoadCache(const std::string& filepath, TextureTarget uiTexture, DoneCallback callback) {
    const auto bytes = FileExists(filepath) ? platform::ReadFile(filepath) : std::nullopt;
    if (!bytes) {
        callback(false);
        return;
    }
    TexturePtr texture;
    try {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        texture = engine::gfx::Texture::FromImage(engine::gfx::Image::Decode({data, bytes->size()}));
    } catch (const std::exception& e) {
        engine::Log::Info("[TAVIK::RequestUtil] cached picture {} does not decode: {}", filepath, e.what());
        callback(false);
        return;
    }
    // Kept outside the try block, so an exception from the widget or the receiver is not logged as
    // a picture that does not decode.
    callback(Show(uiTexture, std::move(texture)));
}

void Texture_RequestAndMakeCache(std::string url, std::string filepath, TextureTarget uiTexture,
                                 DoneCallback callback) {
    RequestManager::GetTexture(
        Request::HttpMethod::Get, std::move(url),
        engine::Callback<const TexturePtr&>([callback, uiTexture, filepath](const TexturePtr& texture) {
            // Show gets its own copy of the shared pointer, which leaves texture usable for the
            // encoding below. The widget has its picture before any cache work starts.
            const bool shown = Show(uiTexture, texture);
            if (!filepath.empty()) {
                try {
                    // The pixels are encoded again, so the cache holds a PNG whatever format was
                    // downloaded. A failure here costs only the cache file: the callback still
                    // reports what was shown.
                    const auto png = texture->ReadPixels().EncodePng();
                    WriteCache(filepath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
                } catch (const std::exception& e) {
                    engine::Log::Info("[TAVIK::RequestUtil] cache not written: {}", e.what());
                }
            }
            callback(shown);
        }),
        Request::FailureCallback([callback](HttpError) { callback(false); }));
}

// The reason text tells only whether a cancel token was passed: "ByteAsync1" without one,
// "ByteAsync2" with one. Downloads with and without a form share the same texts.
ByteTaskPtr ByteAsync(std::string url) {
    return StartDownload(std::move(url), nullptr, nullptr, "RequestUtil.ByteAsync1: internal onFailure");
}
ByteTaskPtr ByteAsync(std::string url, CancelToken cancel) {
    return StartDownload(std::move(url), std::move(cancel), nullptr, "RequestUtil.ByteAsync2: internal onFailure");
}
ByteTaskPtr ByteAsync(std::string url, FormPtr form) {
    return StartDownload(std::move(url), nullptr, std::move(form), "RequestUtil.ByteAsync1: internal onFailure");
}
ByteTaskPtr ByteAsync(std::string url, CancelToken cancel, FormPtr form) {
    return StartDownload(std::move(url), std::move(cancel), std::move(form),
                         "RequestUtil.ByteAsync2: internal onFailure");
}

}  // namespace Tavik::RequestUtil
