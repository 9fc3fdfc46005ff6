/*
 * Keeps one tag list, read on first use, and answers queries against it. Tags() and IsValidTag go
 * through instance(), while IsDefaultEngineTag compares with fixed names and needs no load.
 */
#include "foundation/scene/TagData.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/content/Resources.h"

namespace Tavik {

TagData& TagData::instance() {
    static std::unique_ptr<TagData> held;
    // Once held is set, later calls skip the read, even if it filled in nothing.
    if (!held) {
        held = std::make_unique<TagData>();
        engine::Resources::ReadSettings("TagData", *held);
    }
    return *held;
}

const std::vector<std::string>& TagData::Tags() {
    // The reference leads into the shared asset, so a later UpdateTags on that asset changes what
    // its holder sees.
    return instance().tags;
}

bool TagData::IsValidTag(std::string_view tag) {
    const auto& tags = Tags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool TagData::IsDefaultEngineTag(std::string_view tag) {
    return tag == Constants::UNTAGGED || tag == Constants::RESPAWN || tag == Constants::FINISH ||
           tag == Constants::EDITORONLY || tag == Constants::MAINCAMERA || tag == Constants::PLAYER ||
           tag == Constants::GAMECONTROLLER;
}

void TagData::EditorHelper::UpdateTags(const std::optional<std::vector<std::string>>& tags) {
    if (!tags)
        throw std::invalid_argument("tags");
    data.tags = *tags;
}

}  // namespace Tavik
