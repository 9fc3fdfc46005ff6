#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Settings.h"

namespace Tavik {

/// The project's list of object tags, a settings asset written by tooling ("TagData").
class TagData : public engine::Settings {
public:
    /// The names of the engine's own tags.
    struct Constants {
        static constexpr std::string_view UNTAGGED = "Untagged";
        static constexpr std::string_view RESPAWN = "Respawn";
        static constexpr std::string_view FINISH = "Finish";
        static constexpr std::string_view EDITORONLY = "EditorOnly";
        static constexpr std::string_view MAINCAMERA = "MainCamera";
        static constexpr std::string_view GAMECONTROLLER = "GameController";
        static constexpr std::string_view PLAYER = "Player";
        static constexpr std::string_view ROOT = "Root";
    };

    /// Changes an asset's tags, for tooling.
    class EditorHelper {
    public:
        explicit EditorHelper(TagData& data) : data(data) {}
        TagData& Target() const { return data; }
        const std::vector<std::string>& Tags() const { return data.tags; }
        /// Stores a copy of `tags`; readers see it at once. None throws `std::invalid_argument`
        /// naming "tags".
        void UpdateTags(const std::optional<std::vector<std::string>>& tags);

    private:
        TagData& data;
    };

    void Describe(engine::Fields& fields) override { fields("tags", tags); }

    /// The tags of the asset in use. The first call loads "TagData", or makes an empty asset when
    /// the content has none; the load is never tried again.
    static const std::vector<std::string>& Tags();
    /// Whether `tag` is one of `Tags()`, exactly.
    static bool IsValidTag(std::string_view tag);
    /// True for the seven tags the engine itself knows ("Root" is not one of them); exact and
    /// case-sensitive.
    static bool IsDefaultEngineTag(std::string_view tag);
    /// The asset in use, loaded as `Tags()` does.
    static TagData& instance();

    std::vector<std::string>::const_iterator begin() const { return tags.begin(); }
    std::vector<std::string>::const_iterator end() const { return tags.end(); }

private:
    std::vector<std::string> tags;
};

}  // namespace Tavik
