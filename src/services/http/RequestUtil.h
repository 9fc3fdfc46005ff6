#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "services/http/ByteTask.h"
#include "services/http/Request.h"

namespace engine::widgets {
class TextureWidget;
}

/// Conveniences over the request manager: a JSON call with one callback, text and picture
/// downloads cached in files named after the MD5 of the address, byte downloads, and awaitable
/// byte downloads. A cache file never expires: an address is answered from its file for as long
/// as the file exists, so callers wanting fresh content change the address or delete the file.
/// Cache files are written whole or not at all.
namespace Tavik::RequestUtil {

using Form = Request::Form;
using FormPtr = std::shared_ptr<Form>;
using Headers = Request::Headers;
using TextCallback = engine::Callback<const std::optional<std::string>&>;
using JsonCallback = engine::Callback<const std::optional<JsonObject>&>;
using BytesCallback = engine::Callback<const std::optional<Bytes>&>;
using DoneCallback = engine::Callback<bool>;
using TextureTarget = engine::Ref<engine::widgets::TextureWidget>;
/// Cancels an awaitable download when set (`engine::CancelSource::token`).
using CancelToken = std::shared_ptr<const bool>;

/// The folder (the persistent data folder when empty), "/" unless it ends with one, and the MD5
/// of the address.
std::string GetCacheFilepath(std::string_view url, std::string_view path = {});
bool IsCached(std::string_view url);
bool IsCachedFile(std::string_view filename);

/// A JSON POST without retry: the object, or none on any failure.
void Api(std::string url, FormPtr data, Headers headers, bool secure, JsonCallback callback);
void Api(std::string url, FormPtr data, JsonCallback callback);
void Api(std::string url, FormPtr data, bool secure, JsonCallback callback);
void Api(std::string url, FormPtr data, Headers headers, JsonCallback callback);

/// The bytes, or none after the failure was reported to analytics.
void Byte(std::string url, BytesCallback callback);

/// The text of the address, cached in its file in the persistent data folder.
void Text(std::string url, TextCallback callback);
/// An address that is not http and names an existing file is read from that file. Otherwise the
/// cache file answers when it exists, else the address is fetched and the cache written (an
/// empty cache path writes nothing). None when the download fails.
void Text(std::string url, std::string cacheFilepath, TextCallback callback);
void TextWithoutCache(std::string url, TextCallback callback);
void Text_Request(std::string url, TextCallback callback);
void Text_LoadCache(const std::string& filepath, TextCallback callback);
void Text_RequestAndMakeCache(std::string url, std::string filepath, TextCallback callback);

/// The same for pictures shown on a texture widget; the callback tells whether the widget got a
/// picture. Pictures are cached as PNG files; a cached file that does not decode answers false.
void Texture(std::string url, TextureTarget uiTexture, DoneCallback callback);
void Texture(std::string url, std::string cacheFilepath, TextureTarget uiTexture, DoneCallback callback);
void Texture_Request(std::string url, TextureTarget uiTexture, DoneCallback callback);
void Texture_LoadCache(const std::string& filepath, TextureTarget uiTexture, DoneCallback callback);
void Texture_RequestAndMakeCache(std::string url, std::string filepath, TextureTarget uiTexture, DoneCallback callback);

/// Awaitable downloads with a time-out of 27 s: a GET, or a POST of the form. A failure is
/// reported to analytics (name: the status, "0" without answer) and faults the task with the
/// platform's error text; a cancelled one faults without a report.
ByteTaskPtr ByteAsync(std::string url);
ByteTaskPtr ByteAsync(std::string url, CancelToken cancel);
ByteTaskPtr ByteAsync(std::string url, FormPtr form);
ByteTaskPtr ByteAsync(std::string url, CancelToken cancel, FormPtr form);

inline constexpr double BYTE_ASYNC_TIME_OUT = 27;

}  // namespace Tavik::RequestUtil
