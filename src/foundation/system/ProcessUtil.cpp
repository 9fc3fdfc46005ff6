#include "foundation/system/ProcessUtil.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

extern char** environ;

namespace Tavik::ProcessUtil {

namespace {

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }
    int get() const { return fd; }
    void Reset(int descriptor) {
        Close();
        fd = descriptor;
    }
    void Close() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

private:
    int fd = -1;
};

/// Both ends close on exec, so the child keeps only the ends it is given.
struct Pipe {
    Pipe() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        read.Reset(fds[0]);
        write.Reset(fds[1]);
    }
    Descriptor read, write;
};

std::string Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos)
        return {};
    const auto end = text.find_last_not_of(blanks);
    return std::string(text.substr(begin, end - begin + 1));
}

/// Reads both streams until each has reached its end.
void ReadBoth(int outFd, int errFd, std::string& out, std::string& err) {
    std::array<pollfd, 2> polls{pollfd{outFd, POLLIN, 0}, pollfd{errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "poll");
        }
        for (std::size_t i = 0; i < polls.size(); ++i) {
            if (polls[i].fd < 0 || polls[i].revents == 0)
                continue;
            const ssize_t n = ::read(polls[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0) {
                polls[i].fd = -1;
                --open;
            } else if (errno != EINTR) {
                throw std::system_error(errno, std::generic_category(), "read");
            }
        }
    }
}

/// Collects the child's exit status without waiting for it: a child that keeps running after
/// closing its streams is left to a thread of its own.
void Release(pid_t pid) {
    if (::waitpid(pid, nullptr, WNOHANG) != 0)
        return;
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
}

void Run(std::string_view program, const std::vector<std::string>& arguments) {
    Pipe out;
    Pipe err;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.write.get(), 1);
    posix_spawn_file_actions_adddup2(&actions, err.write.get(), 2);

    const std::string name(program);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(name.c_str()));
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, name.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::system_error(failed, std::generic_category(), "cannot start " + name);

    out.write.Close();
    err.write.Close();
    std::string output, error;
    try {
        ReadBoth(out.read.get(), err.read.get(), output, error);
    } catch (...) {
        Release(pid);
        throw;
    }
    Release(pid);

    output = Trim(output);
    error = Trim(error);
    if (!error.empty())
        engine::Log::Error(error + "\n\n");
    if (output == "1")
        engine::Log::Warning("SUCCESS");
    else
        engine::Log::Warning("FAIL\n\n" + output + "\n\n");
}

}  // namespace

void CallExternalProgram(std::string_view program, const std::vector<std::string>& arguments) {
    std::string line = "[CALL External Program] " + std::string(program);
    for (const auto& a : arguments)
        line += " " + a;
    if (arguments.empty())
        line += " ";
    engine::Log::Warning(line);
    try {
        Run(program, arguments);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

}  // namespace Tavik::ProcessUtil
