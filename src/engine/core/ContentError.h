#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A fault in a content file: an unknown component or field, a dangling reference, a missing asset
/// or a malformed value. The message names the file and the line, as "scenes/Game.yaml:12: ...".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
