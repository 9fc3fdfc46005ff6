#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/content/Settings.h"
#include "engine/core/ContentError.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {

/// Content found by resource path under the content folder: scenes ("scenes/<key>.yaml"),
/// templates ("templates/<path>.yaml"), settings ("settings/<Name>.yaml") and any other file.
/// Each file is parsed once; the same path gives the same template.
namespace Resources {

/// Where content lives; set once at start-up.
void SetRoot(std::filesystem::path root);
const std::filesystem::path& root();
/// The full path of a content file, or nullopt when it does not exist.
std::optional<std::filesystem::path> Locate(std::string_view relative);
/// The bytes of a content file; throws `ContentError` when it is missing.
std::string ReadFile(std::string_view relative);

/// The template at a resource path ("Game/Unit/Ball/Ball1"), loaded on first use. Its objects
/// never run; copy it with `Instantiate`. Throws `ContentError` for a faulty or missing file.
Object& LoadTemplate(std::string_view path);
/// Like `LoadTemplate`, but nullptr when no such file exists (a faulty one still throws).
Object* TryLoadTemplate(std::string_view path);
bool TemplateExists(std::string_view path);

/// Builds a scene from "scenes/<key>.yaml" into `scene`; the engine's scene builder calls this.
void BuildScene(Scene& scene);

/// Fills a record from any YAML file through its fields; errors name `shownName` and the line.
/// Throws `ContentError` for a missing file, an unknown field or a malformed value.
void ReadRecord(const std::filesystem::path& file, const std::string& shownName,
                const std::function<void(Fields&)>& describe);

/// Fills a settings record from "settings/<name>.yaml"; false when there is no such file.
bool ReadSettings(std::string_view name, Settings& settings);
/// The settings asset of type T named `name`, loaded once and kept for the process.
template <class T>
T& LoadSettings(std::string_view name) {
    static std::map<std::string, std::unique_ptr<T>, std::less<>> held;
    auto it = held.find(name);
    if (it == held.end()) {
        auto fresh = std::make_unique<T>();
        ReadSettings(name, *fresh);
        it = held.emplace(std::string(name), std::move(fresh)).first;
    }
    return *it->second;
}

/// Checks whether an asset of a kind ("sprite", "sound", "clip", "font", "material") exists; each
/// subsystem that owns a kind installs its check, so that content naming a missing one is an error.
using AssetCheck = std::function<bool(const std::string& path)>;
void SetAssetCheck(std::string_view kind, AssetCheck check);
bool AssetExists(std::string_view kind, const std::string& path);

/// Releases the cached assets of one kind that nothing uses any more and answers how many it
/// released; what is released is loaded again when next needed. Each subsystem that caches a kind
/// installs its release (an empty one removes it).
using AssetRelease = std::function<std::size_t()>;
void SetAssetRelease(std::string_view kind, AssetRelease release);
/// Runs every installed release: the cached assets that nothing uses any more (the texture of an
/// atlas that no sprite shows, say) are let go. Objects destroyed at the end of the frame still
/// use theirs until then. Answers how many assets were released.
std::size_t UnloadUnusedAssets();

/// Forgets every parsed file (tests use it to load edited content).
void Clear();

}  // namespace Resources

/// A field that names a template by resource path. Content writes the path; the loader checks
/// that it exists.
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : templatePath(std::move(path)) {}
    const std::string& path() const { return templatePath; }
    bool empty() const { return templatePath.empty(); }
    /// The template object; throws `ContentError` when it is missing or faulty.
    Object& get() const { return Resources::LoadTemplate(templatePath); }
    AssetSlot assetSlot() {
        return AssetSlot{"template", &templatePath,
                         [this] { return templatePath.empty() || Resources::TemplateExists(templatePath); }};
    }

private:
    std::string templatePath;
};

}  // namespace engine
