#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Fields.h"

namespace engine {

/// Where clips come from: a store of clips by resource path, each read once. The content layer
/// installs the reader that fills a clip from its file; code and tests may add clips they make.
namespace Clips {

/// Reads the clip at a resource path, or returns null when there is none. It may throw for a
/// faulty file.
using Loader = std::function<std::shared_ptr<AnimationClip>(const std::string& path)>;
void SetLoader(Loader loader);

/// The clip at `path`, read on first use and prepared (`AnimationClip::Prepare`); null when no
/// clip has that path. Errors of the reader and of preparation pass through.
std::shared_ptr<const AnimationClip> Find(const std::string& path);
/// Adds a clip made in code under a path, prepared; it replaces one of the same path.
void Add(const std::string& path, std::shared_ptr<AnimationClip> clip);
/// Forgets every clip read or added (players keep the clips they hold).
void Clear();

}  // namespace Clips

/// A clip field of a component: content names the clip by resource path, and loading checks
/// that it exists.
class ClipAsset {
public:
    ClipAsset() = default;
    explicit ClipAsset(std::string path) : clipPath(std::move(path)) {}

    const std::string& path() const { return clipPath; }
    bool empty() const { return clipPath.empty(); }
    /// The clip, found on first use; null when the path is empty or names no clip.
    std::shared_ptr<const AnimationClip> get() const;

    AssetSlot assetSlot() {
        return AssetSlot{"clip", &clipPath, [this] {
                             held.reset();
                             return clipPath.empty() || get() != nullptr;
                         }};
    }

private:
    std::string clipPath;
    mutable std::shared_ptr<const AnimationClip> held;
};

}  // namespace engine
