#pragma once

#include <csignal>

#include <sys/resource.h>

/// No file of this process may grow while it lives: every write that needs room fails, as on a
/// full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit none = saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { Free(); }
    void Free() { setrlimit(RLIMIT_FSIZE, &saved); }

private:
    rlimit saved{};
};
