/*
 * Holds the two base folders and decides whether a path lies inside a folder. Each folder gets its
 * default on first use and can be replaced through its setter; the getters return references to
 * the stored value, so a later set shows through them.
 */
#include "services/providers/AssetFolders.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/DataFolder.h"

namespace Tavik::AssetFolders {
namespace {

std::filesystem::path& Persistent() {
    static std::filesystem::path folder = platform::DataFolder::DefaultPath();
    return folder;
}

std::filesystem::path& Streaming() {
    static std::filesystem::path folder = platform::PackagedFolder();
    return folder;
}

// weakly_canonical accepts a path whose last parts do not exist yet, as for a file about to be
// written. If it fails, "." and ".." are still removed textually.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code ec;
    auto resolved = std::filesystem::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : resolved;
}

}  // namespace

void SetPersistentDataPath(std::filesystem::path folder) {
    Persistent() = std::move(folder);
}
const std::filesystem::path& persistentDataPath() {
    return Persistent();
}
void SetStreamingAssetsPath(std::filesystem::path folder) {
    Streaming() = std::move(folder);
}
const std::filesystem::path& streamingAssetsPath() {
    return Streaming();
}

bool IsWithin(const std::filesystem::path& folder, const std::filesystem::path& path) {
    const auto base = Resolved(folder);
    const auto full = Resolved(path);
    auto b = base.begin();
    auto f = full.begin();
    // Compares whole components, so "/data" does not contain "/database", while "/data/a" lies
    // within it.
    for (; b != base.end(); ++b, ++f) {
        if (b->empty() && std::next(b) == base.end())
            break;  // a trailing separator
        if (f == full.end() || *b != *f)
            return false;
    }
    return true;
}

std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view path) {
    const std::filesystem::path joined = folder / std::filesystem::path(path);
    if (!IsWithin(folder, joined))
        return std::nullopt;
    // The joined path is returned as built, not in its resolved form.
    return joined;
}

std::string TypeName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

}  // namespace Tavik::AssetFolders
