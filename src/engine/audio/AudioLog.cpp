/*
 * Writes each message to standard error as one line, prefixed with its severity.
 */
#include "engine/audio/AudioLog.h"

#include <iostream>

namespace engine {

void AudioWarning(const std::string& message) {
    std::cerr << "warning: " << message << '\n';
}
void AudioError(const std::string& message) {
    std::cerr << "error: " << message << '\n';
}

}  // namespace engine
