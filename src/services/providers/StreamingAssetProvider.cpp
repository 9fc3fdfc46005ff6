/*
 * Serves packaged content through working copies in the persistent data folder. Apart from
 * `GetRealPath`, the operations resolve their path with `Copy`, and each turns a refusal into its
 * own empty or failed result. Text and byte calls share `ReadThroughCopy` and `WriteCopy`, with
 * bytes converted to and from strings at the edge. File contents are written in `WriteReported`
 * alone, which turns exceptions into an analytics report and false, while deletions and existence
 * tests let theirs escape.
 */
#include "services/providers/StreamingAssetProvider.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "services/analytics/AnalyticControl.h"
#include "services/providers/AssetFolders.h"

namespace Tavik {
namespace {

std::optional<std::filesystem::path> Copy(std::string_view relative) {
    auto copy = AssetFolders::Inside(AssetFolders::persistentDataPath(), relative);
    if (!copy)
        engine::Log::Warning("[TAVIK::StreamingAssetProvider] refused a path outside the data folder: " +
                             std::string(relative));
    return copy;
}

// Meant for a file already found to exist, so failing to read it is thrown as an error instead of
// being answered as a missing file.
std::string ReadExisting(const std::filesystem::path& file) {
    auto content = platform::ReadFile(file);
    if (!content)
        throw std::runtime_error("Cannot read " + file.string());
    return std::move(*content);
}

std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}
Bytes AsBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

namespace detail {

bool WriteReported(const std::filesystem::path& file, std::string_view content) {
    try {
        // A bare file name has no parent, so there is no folder to make.
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path());
        platform::WriteFileAtomic(file, content);
        return true;
    } catch (const std::exception& error) {
        AnalyticControl::RecordCustomException(AssetFolders::TypeName(error), error.what(), "");
        return false;
    }
}

std::optional<std::string> ReadThroughCopy(std::string_view relative, bool clean) {
    const auto copy = Copy(relative);
    if (!copy)
        return std::nullopt;
    // The copy goes before the packaged file is read; if that read then fails, the old content is
    // no longer available either.
    if (clean && std::filesystem::exists(*copy))
        std::filesystem::remove(*copy);
    if (std::filesystem::exists(*copy))
        return ReadExisting(*copy);
    // The path is checked again, this time against the packaged folder, since `Copy` tested it
    // against the data folder.
    const auto packaged = AssetFolders::Inside(AssetFolders::streamingAssetsPath(), relative);
    auto content = packaged ? platform::ReadFile(*packaged) : std::nullopt;
    if (!content)
        return std::nullopt;
    // The content is already in memory, so a failed write does not fail the read. With no copy on
    // disk, the next read goes to the packaged file again.
    WriteReported(*copy, *content);
    return content;
}

std::optional<std::string> WriteCopy(std::string_view relative, std::string_view content) {
    const auto copy = Copy(relative);
    if (!copy || !WriteReported(*copy, content))
        return std::nullopt;
    return copy->string();
}

}  // namespace detail

std::string StreamingAssetProviderAos::GetRealPath(std::string_view filepath) {
    return (AssetFolders::streamingAssetsPath() / std::filesystem::path(filepath)).string();
}

// The packaged folder is not consulted: a file that ships with the program but was never read or
// touched answers `None`, and the inherited `IsExists` is then false.
StreamingAssetProviderImpl::LocationType StreamingAssetProviderAos::GetLocations(std::string_view path) {
    const auto copy = Copy(path);
    return copy && std::filesystem::exists(*copy) ? LocationType::PersistentData : LocationType::None;
}

void StreamingAssetProviderAos::CreateDirectory(std::string_view path) {
    if (const auto folder = Copy(path); folder && !std::filesystem::exists(*folder))
        std::filesystem::create_directories(*folder);
}

void StreamingAssetProviderAos::RemoveFile(std::string_view filepath) {
    if (const auto copy = Copy(filepath); copy && std::filesystem::exists(*copy))
        std::filesystem::remove(*copy);
}

void StreamingAssetProviderAos::RemoveFiles(std::string_view path) {
    const auto folder = Copy(path);
    if (!folder)
        return;
    for (const auto& entry : std::filesystem::directory_iterator(*folder))
        if (!entry.is_directory())
            std::filesystem::remove(entry.path());
}

// Follows the steps of `ReadThroughCopy` without reading an existing copy. Here a failed write
// does count, because the copy itself is what the caller asked for.
bool StreamingAssetProviderAos::Touch(std::string_view filepath, bool clean) {
    const auto copy = Copy(filepath);
    if (!copy)
        return false;
    if (clean && std::filesystem::exists(*copy))
        std::filesystem::remove(*copy);
    if (std::filesystem::exists(*copy))
        return true;
    const auto packaged = AssetFolders::Inside(AssetFolders::streamingAssetsPath(), filepath);
    const auto content = packaged ? platform::ReadFile(*packaged) : std::nullopt;
    return content && detail::WriteReported(*copy, *content);
}

std::optional<std::string> StreamingAssetProviderAos::ReadText(std::string_view filepath, bool clean) {
    return detail::ReadThroughCopy(filepath, clean);
}

std::optional<std::string> StreamingAssetProviderAos::WriteText(std::string_view filepath, std::string_view content) {
    return detail::WriteCopy(filepath, content);
}

std::optional<Bytes> StreamingAssetProviderAos::ReadBytes(std::string_view filepath, bool clean) {
    // A `std::string` can hold any byte, zero included, so binary content passes through the text
    // path unchanged.
    auto text = detail::ReadThroughCopy(filepath, clean);
    if (!text)
        return std::nullopt;
    return AsBytes(*text);
}

std::optional<std::string> StreamingAssetProviderAos::WriteBytes(std::string_view filepath, const Bytes& content) {
    return detail::WriteCopy(filepath, AsText(content));
}

namespace StreamingAssetProvider {
namespace {
std::unique_ptr<StreamingAssetProviderImpl>& Current() {
    static std::unique_ptr<StreamingAssetProviderImpl> provider = std::make_unique<StreamingAssetProviderAos>();
    return provider;
}
}  // namespace

StreamingAssetProviderImpl& impl() {
    return *Current();
}

void SetImpl(std::unique_ptr<StreamingAssetProviderImpl> provider) {
    // A null provider leaves the current one in place, so `impl()` has an object to return.
    if (provider)
        Current() = std::move(provider);
}

}  // namespace StreamingAssetProvider
}  // namespace Tavik
