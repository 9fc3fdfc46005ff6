#include "platform/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace platform {

namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/";
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    // A relative XDG_DATA_HOME is invalid and is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "gorpy";
    return HomeFolder() / ".local" / "share" / "gorpy";
}

DataFolder::DataFolder(std::filesystem::path folderPath) : folder(std::move(folderPath)) {
    const std::string name = folder.string();
    auto unusable = [&](const std::string& reason) {
        return DataFolderError("Cannot write to the data folder " + name + ": " + reason);
    };

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw unusable(ec.message());
    if (!std::filesystem::is_directory(folder, ec))
        throw unusable("it is not a folder");

    const auto lockFile = folder / "gorpy.lock";
    lockFd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd < 0)
        throw unusable(std::strerror(errno));
    if (flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(lockFd);
        lockFd = -1;
        if (error == EWOULDBLOCK)
            throw DataFolderError("The data folder " + name + " is in use by another running copy of Gorpy");
        throw unusable(std::strerror(error));
    }

    // Opening the lock file may have succeeded on a file left from before in a folder that no
    // longer takes new files; a new file shows whether the preferences can be created.
    const auto probe = folder / (".write-test-" + std::to_string(getpid()));
    const int probeFd = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (probeFd < 0 || write(probeFd, "x", 1) != 1) {
        const int error = errno;
        if (probeFd >= 0)
            close(probeFd);
        unlink(probe.c_str());
        // A full folder is still ours: the game plays on and saves once there is room again.
        if (error == ENOSPC || error == EDQUOT || error == EFBIG) {
            engine::Log::Warning("The data folder " + name + " is full (" + std::strerror(error) +
                                 "); nothing is saved until there is room");
            return;
        }
        close(lockFd);
        lockFd = -1;
        throw unusable(std::strerror(error));
    }
    close(probeFd);
    unlink(probe.c_str());
}

DataFolder::~DataFolder() {
    if (lockFd >= 0)
        close(lockFd);
}

std::filesystem::path PackagedFolder() {
    if (const char* content = std::getenv("GORPY_CONTENT"); content && *content)
        return content;
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path(ec) / "content";
    return program.parent_path() / "content";
}

}  // namespace platform
