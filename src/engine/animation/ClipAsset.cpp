/*
 * Keeps one static map from resource path to prepared clip, filled on demand by the installed
 * reader or directly from code. A clip is prepared before it is stored, so a throw in reading or
 * preparing leaves the map unchanged.
 */
#include "engine/animation/ClipAsset.h"

#include <map>

namespace engine {
namespace Clips {
namespace {
struct Store {
    Loader loader;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
};
Store& store() {
    static Store s;
    return s;
}
}  // namespace

void SetLoader(Loader loader) {
    store().loader = std::move(loader);
}

std::shared_ptr<const AnimationClip> Find(const std::string& path) {
    Store& s = store();
    if (auto it = s.clips.find(path); it != s.clips.end())
        return it->second;
    if (!s.loader)
        return nullptr;
    std::shared_ptr<AnimationClip> clip = s.loader(path);
    // A miss is not stored, so the reader is asked again next time.
    if (!clip)
        return nullptr;
    if (clip->name.empty())
        clip->name = path.substr(path.find_last_of('/') + 1);
    clip->Prepare();
    s.clips[path] = clip;
    return clip;
}

void Add(const std::string& path, std::shared_ptr<AnimationClip> clip) {
    if (clip->name.empty())
        clip->name = path.substr(path.find_last_of('/') + 1);
    clip->Prepare();
    store().clips[path] = std::move(clip);
}

void Clear() {
    // The loader stays installed, so later lookups can read clips again.
    store().clips.clear();
}

}  // namespace Clips

std::shared_ptr<const AnimationClip> ClipAsset::get() const {
    // Once found, the clip is kept even if the store replaces or forgets it; a null result is
    // looked up again.
    if (!held && !clipPath.empty())
        held = Clips::Find(clipPath);
    return held;
}

}  // namespace engine
