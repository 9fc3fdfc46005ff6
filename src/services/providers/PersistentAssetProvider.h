#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/providers/StreamingAssetProvider.h"

namespace Tavik {

/// Base of the persistent-file providers; its operations do nothing and answer the empty result.
class PersistentAssetProviderImpl {
public:
    virtual ~PersistentAssetProviderImpl() = default;
    virtual std::string GetRealPath(std::string_view filepath) { return std::string(filepath); }
    virtual bool IsExists(std::string_view) { return false; }
    virtual void CreateDirectory(std::string_view) {}
    virtual void RemoveFile(std::string_view) {}
    virtual void RemoveFiles(std::string_view) {}
    virtual std::optional<std::string> ReadText(std::string_view) { return std::nullopt; }
    /// The full path written, or none when the write failed.
    virtual std::optional<std::string> WriteText(std::string_view filepath, std::string_view) {
        return std::string(filepath);
    }
    virtual std::optional<Bytes> ReadBytes(std::string_view) { return std::nullopt; }
    virtual std::optional<std::string> WriteBytes(std::string_view filepath, const Bytes&) {
        return std::string(filepath);
    }
    virtual std::string CopyToStreamingAssets(std::string_view filepath) { return std::string(filepath); }
};

/// Text and byte files in the persistent data folder. A path that already begins with the folder
/// is used as it is, any other is taken relative to it; one that leads outside the folder is
/// refused (`GetRealPath` answers the empty text, reads none, writes fail, the rest do nothing).
/// Writes replace a file whole or not at all; a failed one is reported to analytics as a custom
/// exception and answered none. Reads of a missing file answer none. Failures of existence tests,
/// deletions and folder creation are thrown to the caller.
class PersistentAssetProviderStroage : public PersistentAssetProviderImpl {
public:
    std::string GetRealPath(std::string_view filepath) override;
    bool IsExists(std::string_view path) override;
    void CreateDirectory(std::string_view path) override;
    void RemoveFile(std::string_view filepath) override;
    /// Deletes the files directly inside the folder, not those in its sub-folders.
    void RemoveFiles(std::string_view path) override;
    std::optional<std::string> ReadText(std::string_view filepath) override;
    std::optional<std::string> WriteText(std::string_view filepath, std::string_view content) override;
    std::optional<Bytes> ReadBytes(std::string_view filepath) override;
    std::optional<std::string> WriteBytes(std::string_view filepath, const Bytes& content) override;
};

/// The process's persistent-file provider: a `PersistentAssetProviderStroage` unless replaced.
namespace PersistentAssetProvider {
PersistentAssetProviderImpl& impl();
void SetImpl(std::unique_ptr<PersistentAssetProviderImpl> provider);
}  // namespace PersistentAssetProvider

}  // namespace Tavik
