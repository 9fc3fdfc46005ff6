#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The whole content of a file, or none when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces `file` with `content` so that a reader sees either the old content or the new, never
/// a part: the content goes to a temporary name in the same folder, is flushed to the disk and is
/// then renamed over `file`. Throws `std::system_error` on failure, leaving the old file as it was.
void WriteFileAtomic(const std::filesystem::path& file, std::string_view content);

}  // namespace platform
