/*
 * Forwards plain function calls to one `StreamingAssetProviderAos` that is created on first use
 * and kept for the life of the process.
 */
#include "services/providers/StreamingAssetUtil.h"

namespace Tavik::StreamingAssetUtil {
namespace {
StreamingAssetProviderAos& Provider() {
    // This instance is separate from the one behind `StreamingAssetProvider::impl()`, so a
    // provider installed there with `SetImpl` does not change these functions.
    static StreamingAssetProviderAos provider;
    return provider;
}
}  // namespace

bool IsExists(std::string_view path) {
    return Provider().IsExists(path);
}
LocationType GetLocations(std::string_view path) {
    // The cast relies on both enums giving their enumerators the same numbers; change them
    // together.
    return static_cast<LocationType>(Provider().GetLocations(path));
}
void CreateDirectory(std::string_view path) {
    Provider().CreateDirectory(path);
}
void RemoveFiles(std::string_view path) {
    Provider().RemoveFiles(path);
}
void RemoveFile(std::string_view filepath) {
    Provider().RemoveFile(filepath);
}
std::optional<std::string> ReadText(std::string_view filepath, bool clean) {
    return Provider().ReadText(filepath, clean);
}
std::optional<Bytes> ReadBytes(std::string_view filepath, bool clean) {
    return Provider().ReadBytes(filepath, clean);
}
std::optional<std::string> WriteText(std::string_view filepath, std::string_view content) {
    return Provider().WriteText(filepath, content);
}
std::optional<std::string> WriteBytes(std::string_view filepath, const Bytes& content) {
    return Provider().WriteBytes(filepath, content);
}

}  // namespace Tavik::StreamingAssetUtil
