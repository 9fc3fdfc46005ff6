#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tavik {

/// The persistent data folder as the data snapshot sees it. The program connects it to its
/// persistent-file provider at start-up; paths are relative to that folder.
class PersistentFiles {
public:
    virtual ~PersistentFiles() = default;
    virtual bool IsExists(std::string_view path) = 0;
    /// The whole text, or none when the file does not exist.
    virtual std::optional<std::string> ReadText(std::string_view path) = 0;
    /// Replaces the file whole. A failure is the provider's to report; the snapshot goes on.
    virtual void WriteText(std::string_view path, std::string_view content) = 0;

    /// The connected files; throws `std::logic_error` when none are.
    static PersistentFiles& instance();
    /// Connects `files` (null disconnects).
    static void Install(std::shared_ptr<PersistentFiles> files);
};

}  // namespace Tavik
