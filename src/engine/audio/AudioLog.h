#pragma once

#include <string>

namespace engine {

// The sound code's way into the log.
void AudioWarning(const std::string& message);
void AudioError(const std::string& message);

}  // namespace engine
