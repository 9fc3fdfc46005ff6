/*
 * Reads whole files and replaces them through a temporary sibling, reporting failure as an empty
 * optional when reading and as an exception when writing.
 */
#include "platform/Files.h"

#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file sets no error on `in`, so it yields an empty string rather than none.
    if (in.bad())
        return std::nullopt;
    return std::move(content).str();
}

void WriteFileAtomic(const std::filesystem::path& file, std::string_view content) {
    static std::atomic<unsigned> counter{0};
    auto temporary = file;
    // Process id and counter keep concurrent writers, in this process or another, off each other's
    // temporary file.
    temporary += "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";

    auto fail = [&](int fd) {
        // Saved first, since close and unlink may overwrite errno.
        const int error = errno;
        if (fd >= 0)
            close(fd);
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "Cannot write " + file.string());
    };

    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        fail(fd);
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(fd);
        }
        // A write may take only part of the data; the loop resumes after it.
        done += static_cast<std::size_t>(n);
    }
    if (fsync(fd) != 0)
        fail(fd);
    // The descriptor must not be closed a second time, so -1 is passed.
    if (close(fd) != 0)
        fail(-1);
    if (rename(temporary.c_str(), file.c_str()) != 0)
        fail(-1);
}

}  // namespace platform
