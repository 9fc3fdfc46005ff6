#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace platform {

/// Thrown when the data folder cannot be used. `what()` is one line that the program prints
/// before it exits with a failure status.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder where the program keeps what it writes (the preferences, logs, cached files): the
/// persistent folder. Only one running copy may use a folder at a time; the claim is a lock on
/// a file inside it, released when this object is destroyed or the process ends.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/gorpy`, or `~/.local/share/gorpy` when that is unset or not absolute.
    static std::filesystem::path DefaultPath();

    /// Creates the folder when needed, checks that it can be written and claims it. Throws
    /// `DataFolderError` when it cannot be created or written, or when another running copy
    /// holds it. A folder on a full disk is taken with a warning.
    explicit DataFolder(std::filesystem::path folder);
    /// `--data-dir` when given, else `DefaultPath()`.
    explicit DataFolder(const std::optional<std::filesystem::path>& option)
        : DataFolder(option ? *option : DefaultPath()) {}
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
    int lockFd = -1;
};

/// The folder of the content packaged with the program: `content/` beside the executable, or
/// the folder named by the environment variable GORPY_CONTENT when that is set.
std::filesystem::path PackagedFolder();

}  // namespace platform
