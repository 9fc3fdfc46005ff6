#pragma once

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

/// A time server on 127.0.0.1 at a port of its own. It hands each request to `answer`, which gives
/// the bytes to send back (nothing is sent when it gives none), and stops by itself once it has
/// taken `limit` requests or `lifetime` seconds have passed.
class LoopbackTimeServer {
public:
    using Answer = std::function<std::optional<std::string>(std::string_view request)>;

    explicit LoopbackTimeServer(Answer answer, int limit = INT_MAX,
                                double lifetime = std::numeric_limits<double>::infinity())
        : answer(std::move(answer)) {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t size = sizeof(address);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        worker = std::thread([this, limit, lifetime] { Serve(limit, lifetime); });
    }
    ~LoopbackTimeServer() {
        stop = true;
        worker.join();
        close(fd);
    }
    LoopbackTimeServer(const LoopbackTimeServer&) = delete;
    LoopbackTimeServer& operator=(const LoopbackTimeServer&) = delete;

    int port = 0;
    /// The requests taken so far.
    std::atomic<int> served{0};

private:
    void Serve(int limit, double lifetime) {
        const auto start = std::chrono::steady_clock::now();
        while (!stop && served < limit &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < lifetime) {
            pollfd wait{fd, POLLIN, 0};
            if (poll(&wait, 1, 10) <= 0)
                continue;
            char request[64];
            sockaddr_in from{};
            socklen_t size = sizeof(from);
            const ssize_t got = recvfrom(fd, request, sizeof(request), 0, reinterpret_cast<sockaddr*>(&from), &size);
            if (got <= 0)
                continue;
            ++served;
            if (const std::optional<std::string> reply = answer(std::string_view(request, static_cast<size_t>(got))))
                sendto(fd, reply->data(), reply->size(), 0, reinterpret_cast<sockaddr*>(&from), size);
        }
    }

    Answer answer;
    int fd = -1;
    std::atomic<bool> stop{false};
    std::thread worker;
};
