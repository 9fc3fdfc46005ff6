#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/providers/StreamingAssetProvider.h"

/// The packaged-content service as plain functions, with the same contracts as
/// `StreamingAssetProviderAos`: content read through a working copy in the persistent data folder,
/// and file operations on that folder.
namespace Tavik::StreamingAssetUtil {

enum class LocationType { None = 0, PersistentData = 1, StreamingAssets = 2 };

bool IsExists(std::string_view path);
LocationType GetLocations(std::string_view path);
void CreateDirectory(std::string_view path);
void RemoveFiles(std::string_view path);
void RemoveFile(std::string_view filepath);
std::optional<std::string> ReadText(std::string_view filepath, bool clean);
std::optional<Bytes> ReadBytes(std::string_view filepath, bool clean);
/// The full path written, or none when the write failed (reported to analytics).
std::optional<std::string> WriteText(std::string_view filepath, std::string_view content);
std::optional<std::string> WriteBytes(std::string_view filepath, const Bytes& content);

}  // namespace Tavik::StreamingAssetUtil
