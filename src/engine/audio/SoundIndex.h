#pragma once

#include <string>
#include <vector>

#include "engine/content/Settings.h"
#include "engine/core/Fields.h"

namespace engine {

/// One named sound: the file it plays and its own volume within its category.
struct SoundItem {
    std::string name;  ///< unique across all categories, e.g. "SFX_VX_gorpy_shoot"
    std::string file;  ///< OGG or WAV, relative to the content folder ("audio/sfx/gorpy_shoot.ogg")
    float volume = 1;
    std::string origin;  ///< the file the item was read from, for error messages; not content

    void Describe(Fields& fields) { fields("name", name)("file", file)("volume", volume); }
};

/// A group of sounds that share a volume, such as "SFX", "BGM" or "UI".
struct SoundCategory {
    std::string name;
    float volume = 1;
    std::vector<SoundItem> items;
    std::string origin;

    void Describe(Fields& fields) { fields("name", name)("volume", volume)("items", items); }
};

/// Every sound the game can play, in the order the index lists them: the settings asset "SoundIndex".
struct SoundIndex final : Settings {
    std::vector<SoundCategory> categories;

    void Describe(Fields& fields) override { fields("categories", categories); }
};

}  // namespace engine
