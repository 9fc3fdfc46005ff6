#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavik {

using Bytes = std::vector<std::uint8_t>;

/// Base of the packaged-content providers. Its operations do nothing and answer the empty result;
/// an unsupported platform is this class.
class StreamingAssetProviderImpl {
public:
    virtual ~StreamingAssetProviderImpl() = default;

    enum class LocationType { None = 0, PersistentData = 1, StreamingAssets = 2 };

    virtual std::string GetRealPath(std::string_view filepath) { return std::string(filepath); }
    virtual bool IsExists(std::string_view path) { return GetLocations(path) != LocationType::None; }
    virtual LocationType GetLocations(std::string_view) { return LocationType::None; }
    virtual void CreateDirectory(std::string_view) {}
    virtual void RemoveFile(std::string_view) {}
    virtual void RemoveFiles(std::string_view) {}
    virtual bool Touch(std::string_view, bool) { return false; }
    virtual std::optional<std::string> ReadText(std::string_view, bool) { return std::nullopt; }
    /// The full path written, or none when the write failed.
    virtual std::optional<std::string> WriteText(std::string_view filepath, std::string_view) {
        return std::string(filepath);
    }
    virtual std::optional<Bytes> ReadBytes(std::string_view, bool) { return std::nullopt; }
    virtual std::optional<std::string> WriteBytes(std::string_view filepath, const Bytes&) {
        return std::string(filepath);
    }
    virtual std::string CopyToPersistentAssets(std::string_view filepath) { return std::string(filepath); }
};

/// Content files shipped with the program (the level table among them), read through a working
/// copy in the persistent data folder: the first read copies the packaged file there, later reads
/// read the copy. Paths are relative to both folders; one that leads outside them is refused.
///
/// - A read with `clean` deletes the copy first, so a changed packaged file reaches the program.
/// - A packaged file that cannot be read gives none and leaves no copy behind.
/// - Writes replace a file whole or not at all. A failed write is reported to analytics as a custom
///   exception and answered as failed (none, or false from `Touch`); a read whose copy could not be
///   written still returns what it read.
/// - Failures of existence tests, deletions, folder creation and of reading an existing copy are
///   thrown to the caller; `RemoveFiles` of a folder that does not exist is one.
class StreamingAssetProviderAos : public StreamingAssetProviderImpl {
public:
    /// The packaged-content folder joined with `filepath`.
    std::string GetRealPath(std::string_view filepath) override;
    /// `PersistentData` when the working copy exists.
    LocationType GetLocations(std::string_view path) override;
    void CreateDirectory(std::string_view path) override;
    void RemoveFile(std::string_view filepath) override;
    /// Deletes the files directly inside the folder, not those in its sub-folders.
    void RemoveFiles(std::string_view path) override;
    /// Makes sure the working copy exists; false when the packaged file cannot be read or the copy
    /// cannot be written.
    bool Touch(std::string_view filepath, bool clean) override;
    std::optional<std::string> ReadText(std::string_view filepath, bool clean) override;
    std::optional<std::string> WriteText(std::string_view filepath, std::string_view content) override;
    std::optional<Bytes> ReadBytes(std::string_view filepath, bool clean) override;
    std::optional<std::string> WriteBytes(std::string_view filepath, const Bytes& content) override;
};

/// The process's packaged-content provider: a `StreamingAssetProviderAos` unless replaced.
namespace StreamingAssetProvider {
using LocationType = StreamingAssetProviderImpl::LocationType;
StreamingAssetProviderImpl& impl();
void SetImpl(std::unique_ptr<StreamingAssetProviderImpl> provider);
}  // namespace StreamingAssetProvider

namespace detail {
/// The working copy of `relative`: read it, or fill it from the packaged file and read that.
std::optional<std::string> ReadThroughCopy(std::string_view relative, bool clean);
/// Writes `content` as the working copy; reports and answers none on failure.
std::optional<std::string> WriteCopy(std::string_view relative, std::string_view content);
/// Writes a file whole (its folder made when missing); a failure is reported and answered false.
bool WriteReported(const std::filesystem::path& file, std::string_view content);
}  // namespace detail

}  // namespace Tavik
