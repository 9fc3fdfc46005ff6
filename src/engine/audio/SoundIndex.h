#pragma once

#include <string>
#include <vector>

namespace engine {

/// One named sound: the file it plays and its own volume within its category.
struct SoundItem {
    std::string name;  ///< unique across all categories, e.g. "SFX_VX_gorpy_shoot"
    std::string file;  ///< OGG or WAV, relative to the folder of the index
    float volume = 1;
    std::string origin;  ///< where the item was written ("audio/index.yaml:12"), for error messages
};

/// A group of sounds that share a volume, such as "SFX", "BGM" or "UI".
struct SoundCategory {
    std::string name;
    float volume = 1;
    std::vector<SoundItem> items;
    std::string origin;
};

/// Every sound the game can play, in the order the index lists them.
struct SoundIndex {
    std::vector<SoundCategory> categories;
};

}  // namespace engine
