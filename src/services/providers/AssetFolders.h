#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tavik::AssetFolders {

/// The persistent data folder, where the program writes; set at start-up from the data folder.
void SetPersistentDataPath(std::filesystem::path folder);
const std::filesystem::path& persistentDataPath();
/// The packaged-content folder, read only; the content folder unless set.
void SetStreamingAssetsPath(std::filesystem::path folder);
const std::filesystem::path& streamingAssetsPath();

/// `path` joined to `folder` (an absolute path stands as it is), or none when the result lies
/// outside `folder`: "..", absolute paths and links that lead elsewhere are refused.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view path);

/// Whether `path` lies in `folder` (or is it), after resolving "..", "." and existing links.
bool IsWithin(const std::filesystem::path& folder, const std::filesystem::path& path);

/// The readable type name of a caught exception, as failures are reported to analytics.
std::string TypeName(const std::exception& error);

}  // namespace Tavik::AssetFolders
