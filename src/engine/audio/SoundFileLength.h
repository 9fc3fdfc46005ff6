#pragma once

#include <optional>
#include <string>

namespace engine {

/// Playing time in seconds of a WAV (PCM) or Ogg Vorbis file, read from its headers without decoding.
/// None when the file is missing, of another kind, or damaged.
std::optional<double> SoundFileLength(const std::string& path);

}  // namespace engine
