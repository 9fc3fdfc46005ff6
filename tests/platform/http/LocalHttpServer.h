/*
 * Gives tests a real HTTP or HTTPS server on the local machine, and a throwaway certificate for
 * the latter. The constructor starts a Python child with pipes on its standard input and output,
 * then waits for the first line it prints, which is its port. The input pipe is held open for as
 * long as the server should run: closing it is the signal to stop. Tests build addresses with
 * url(), make exchanges with Fetch() and read back from the server's own log what was asked of it.
 */
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/http/WebRequest.h"

/// The test HTTP server (tests/data/http/local_server.py) in a child process on 127.0.0.1. It
/// stops when this object goes, and by itself after its lifetime.
class LocalHttpServer {
public:
    // A certificate switches the server to HTTPS and needs its key with it; a key alone is
    // ignored. An empty `files` leaves that argument out.
    struct Options {
        std::filesystem::path cert;
        std::filesystem::path key;
        std::filesystem::path files;
        double lifetime = 120;
    };

    // A delegating constructor and not a default argument, because the initialiser of `lifetime`
    // cannot be used in a default argument inside the enclosing class.
    LocalHttpServer() : LocalHttpServer(Options{}) {}
    explicit LocalHttpServer(const Options& options) : secure(!options.cert.empty()) {
        std::vector<std::string> args = {"python3", std::string(GORPY_TEST_DATA) + "/http/local_server.py",
                                         "--lifetime", std::to_string(options.lifetime)};
        if (secure)
            args.insert(args.end(), {"--cert", options.cert.string(), "--key", options.key.string()});
        if (!options.files.empty())
            args.insert(args.end(), {"--files", options.files.string()});
        int in[2], out[2];
        // Close-on-exec keeps the original pipe ends out of the child; the copies made by dup2
        // below do not carry the flag. If the child inherited the writing end of its own input,
        // closing ours would never give it an end of file.
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        // These pointers lead into the strings of `args`, which must not change until the spawn is
        // done. The null pointer ends the list.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid, "python3", &actions, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start the test server");
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        // With our copy of the writing end closed, a child that dies early gives an end of file at
        // once and not a wait for the timeout.
        close(out[1]);
        input = in[1];
        pollfd wait{out[0], POLLIN, 0};
        std::string line;
        char c;
        // Reads up to the newline, so "40123\n" gives port 40123. The 10 s apply to each byte, not
        // to the whole line.
        while (poll(&wait, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(out[0]);
        if (line.empty())
            throw std::runtime_error("the test server did not start");
        port = std::stoi(line);
    }
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// Closes the server's input, which ends it, and waits for it.
    void Stop() {
        // Makes a second call harmless, such as the destructor's after a test has stopped the
        // server itself.
        if (pid <= 0)
            return;
        close(input);
        // Up to 200 waits of 25 ms, about 5 s, for the server to end by itself. After that it is
        // killed, and the blocking waitpid collects it so that no zombie is left.
        for (int i = 0; i < 200; ++i) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = 0;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }

    std::string url(const std::string& path) const {
        return std::string(secure ? "https" : "http") + "://127.0.0.1:" + std::to_string(port) + path;
    }
    /// The paths requested so far, one a line.
    std::string RequestLog(const std::filesystem::path& trusted = {}) const {
        platform::http::RequestOptions options;
        options.url = url("/log");
        options.trustedCertificate = trusted;
        return Fetch(std::move(options)).text();
    }
    /// How many of the paths requested so far start with `prefix`.
    int Hits(const std::string& prefix) const {
        // The match is on the start of the line: "/a" also counts "/ab" and "/a?x=1".
        std::istringstream log(RequestLog());
        int count = 0;
        for (std::string line; std::getline(log, line);)
            count += line.starts_with(prefix) ? 1 : 0;
        return count;
    }
    /// Runs one exchange to its end, waiting at most 10 s.
    static platform::http::Response Fetch(platform::http::RequestOptions options) {
        platform::http::WebRequest request(std::move(options));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The exchange runs from the request's construction, so there is only its end to wait for.
        // When the time runs out, the response is returned as it stands, without an exception.
        while (!request.IsDone() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return request.response();
    }

    int port = 0;

private:
    bool secure = false;
    pid_t pid = 0;
    int input = -1;
};

/// A self-signed certificate for 127.0.0.1 made for one test, in a folder of its own.
struct TestCertificate {
    TestCertificate() {
        // The process id keeps test programs running side by side apart. Two of these in one
        // process would share the folder, and the first to go would remove it for both, so keep
        // one at a time.
        folder = std::filesystem::temp_directory_path() / ("gorpy-cert-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        cert = folder / "cert.pem";
        key = folder / "key.pem";
        // The key has no passphrase, so the server can load it unattended. The address is also
        // given as an alternative name, which is where clients look when they check the host.
        const std::string command =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
            key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("cannot make a test certificate");
    }
    ~TestCertificate() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder, cert, key;
};
