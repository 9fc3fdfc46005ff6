/*
 * Gives file access confined to the persistent data folder, behind a provider that can be
 * exchanged. Each storage method first turns its argument into a real path through one shared
 * check; a refused path is logged and then answers like a missing file or does nothing.
 * PersistentAssetProvider owns the provider in use and hands it out by reference.
 */
#include "services/providers/PersistentAssetProvider.h"

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "services/providers/AssetFolders.h"

namespace Tavik {
namespace {

// An absolute path is accepted if it lies in the folder, which lets callers pass back a path they
// got from GetRealPath or a write. An empty path stands for the folder itself.
std::optional<std::filesystem::path> Real(std::string_view filepath) {
    const auto& folder = AssetFolders::persistentDataPath();
    const std::filesystem::path path(filepath);
    auto real = path.is_absolute() ? std::optional(path) : AssetFolders::Inside(folder, filepath);
    if (!real || !AssetFolders::IsWithin(folder, *real)) {
        engine::Log::Warning("[TAVIK::PersistentAssetProvider] refused a path outside the data folder: " +
                             std::string(filepath));
        return std::nullopt;
    }
    return real;
}

// Returns the full path of the written file; none covers both a refused path and a failed write.
std::optional<std::string> Write(std::string_view filepath, std::string_view content) {
    const auto file = Real(filepath);
    if (!file || !detail::WriteReported(*file, content))
        return std::nullopt;
    return file->string();
}

}  // namespace

std::string PersistentAssetProviderStroage::GetRealPath(std::string_view filepath) {
    const auto real = Real(filepath);
    return real ? real->string() : std::string();
}

// True for folders as well as files.
bool PersistentAssetProviderStroage::IsExists(std::string_view path) {
    const auto real = Real(path);
    return real && std::filesystem::exists(*real);
}

void PersistentAssetProviderStroage::CreateDirectory(std::string_view path) {
    if (const auto real = Real(path); real && !std::filesystem::exists(*real))
        std::filesystem::create_directories(*real);
}

void PersistentAssetProviderStroage::RemoveFile(std::string_view filepath) {
    if (const auto real = Real(filepath); real && std::filesystem::exists(*real))
        std::filesystem::remove(*real);
}

void PersistentAssetProviderStroage::RemoveFiles(std::string_view path) {
    const auto real = Real(path);
    if (!real)
        return;
    // Goes one level deep and leaves subfolders alone. The iterator throws when the folder does
    // not exist.
    for (const auto& entry : std::filesystem::directory_iterator(*real))
        if (!entry.is_directory())
            std::filesystem::remove(entry.path());
}

std::optional<std::string> PersistentAssetProviderStroage::ReadText(std::string_view filepath) {
    const auto real = Real(filepath);
    return real ? platform::ReadFile(*real) : std::nullopt;
}

std::optional<std::string> PersistentAssetProviderStroage::WriteText(std::string_view filepath,
                                                                     std::string_view content) {
    return Write(filepath, content);
}

std::optional<Bytes> PersistentAssetProviderStroage::ReadBytes(std::string_view filepath) {
    auto text = ReadText(filepath);
    if (!text)
        return std::nullopt;
    return Bytes(text->begin(), text->end());
}

std::optional<std::string> PersistentAssetProviderStroage::WriteBytes(std::string_view filepath, const Bytes& content) {
    // Views the bytes as characters without copying them; content stays alive for the whole call.
    return Write(filepath, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

namespace PersistentAssetProvider {
namespace {
// Never holds null: it starts with the storage provider, and SetImpl ignores an empty pointer, so
// impl can dereference it unchecked.
std::unique_ptr<PersistentAssetProviderImpl>& Current() {
    static std::unique_ptr<PersistentAssetProviderImpl> provider = std::make_unique<PersistentAssetProviderStroage>();
    return provider;
}
}  // namespace

PersistentAssetProviderImpl& impl() {
    return *Current();
}

// Replacing destroys the previous provider, so a reference obtained earlier from impl must not be
// used afterwards.
void SetImpl(std::unique_ptr<PersistentAssetProviderImpl> provider) {
    if (provider)
        Current() = std::move(provider);
}

}  // namespace PersistentAssetProvider
}  // namespace Tavik
