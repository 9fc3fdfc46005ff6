/*
 * Forks a child for each task and hands its text back through a pipe. The parent fills up to
 * `jobs` places, waits for whichever child ends first, reads its pipe and calls `done`, then fills
 * the free place. With 2 jobs and 3 tasks, task 2 starts once task 0 or 1 has ended.
 */
#include "autoplay/Children.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace autoplay {

namespace {
struct Child {
    int index = 0;
    int pipe = -1;
    std::string received;
};

// write may take only part of the text, so the rest is sent in further rounds. On an error it
// gives up quietly, and the parent sees a short or empty line.
void WriteAll(int fd, const std::string& text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const ssize_t n = write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        at += static_cast<std::size_t>(n);
    }
}

// Reads until end of file, which comes once no process holds the write end open.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}
}  // namespace

void RunInChildren(int jobs, int count, const std::function<std::string(int)>& task,
                   const std::function<void(int, std::optional<std::string>, const std::string&)>& done) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    std::map<pid_t, Child> running;
    int next = 0;
    while (next < count || !running.empty()) {
        while (next < count && static_cast<int>(running.size()) < jobs) {
            int fds[2];
            if (pipe(fds) != 0)
                throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
            const pid_t pid = fork();
            if (pid < 0)
                throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
            if (pid == 0) {
                close(fds[0]);
                std::string line;
                int status = 0;
                try {
                    line = task(next);
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "%s\n", e.what());
                    // The line stays empty, so the parent reports "ended with status 3".
                    status = 3;
                }
                WriteAll(fds[1], line);
                close(fds[1]);
                std::fflush(nullptr);
                // No static destructors: the game's singletons belong to this run alone.
                _exit(status);
            }
            // The parent's copy of the write end must go, or ReadAll would wait for ever; closing
            // it before the next fork also keeps it out of later children.
            close(fds[1]);
            running[pid] = Child{next, fds[0], {}};
            ++next;
        }
        int status = 0;
        // A pipe is read only after its child has ended, so a task's line must fit the pipe's
        // buffer: a child blocked in write would not end.
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
        }
        auto it = running.find(pid);
        if (it == running.end())
            continue;
        Child child = it->second;
        running.erase(it);
        // The child wrote its one short line before it ended, so the pipe holds all of it.
        const std::string line = ReadAll(child.pipe);
        close(child.pipe);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !line.empty())
            done(child.index, line, {});
        else if (WIFSIGNALED(status))
            done(child.index, std::nullopt, std::string("killed by signal ") + strsignal(WTERMSIG(status)));
        else
            done(child.index, std::nullopt, "ended with status " + std::to_string(WEXITSTATUS(status)));
    }
}

}  // namespace autoplay
