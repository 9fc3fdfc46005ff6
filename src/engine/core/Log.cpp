/*
 * Sends each log line through one function, which counts errors, echoes to standard error and
 * calls the threaded listener under a mutex. Lines from the main thread then go straight to the
 * listeners, while lines from other threads wait in a queue until Flush delivers them. All of this
 * shares a single state object created on first use.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <vector>

namespace engine::Log {
namespace {

struct State {
    std::mutex mutex;
    // Taken when S() first runs, so the first call into the log must come from the main thread.
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::pair<LogLevel, std::string>> pending;
    CallbackList<LogLevel, const std::string&> listeners;
    ThreadedListener threaded = nullptr;
    void* threadedContext = nullptr;
    bool verbose = false;
    bool echo = true;
    int errors = 0;
    bool delivering = false;
};

State& S() {
    static State state;
    return state;
}

void Write(LogLevel level, std::string_view message) {
    State& s = S();
    std::string line(message);
    bool onMain;
    {
        std::lock_guard lock(s.mutex);
        // Counted before the echo test, so silenced errors still count.
        if (level == LogLevel::Error)
            ++s.errors;
        if (s.echo && (level != LogLevel::Info || s.verbose)) {
            const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
            std::fprintf(stderr, "gorpy: %s: %s\n", tag, line.c_str());
        }
        // Runs with the mutex held, so the listener must not log: the same thread cannot lock a
        // std::mutex twice.
        if (s.threaded)
            s.threaded(level, line, s.threadedContext);
        onMain = std::this_thread::get_id() == s.mainThread;
        if (!onMain) {
            s.pending.emplace_back(level, std::move(line));
            return;
        }
    }
    // By now the nested line has been counted, echoed and given to the threaded listener; only the
    // main-thread listeners miss it.
    if (s.delivering)
        return;  // a listener that logs does not hear itself
    s.delivering = true;
    s.listeners.Invoke(level, line);
    s.delivering = false;
}

}  // namespace

void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Exception(const std::exception& error, std::string_view context) {
    if (context.empty())
        Error(fmt::format("{}: {}", typeid(error).name(), error.what()));
    else
        Error(fmt::format("{}: {}: {}", context, typeid(error).name(), error.what()));
}

void Exception(std::exception_ptr error, std::string_view context) {
    try {
        // Rethrowing is how the type and text behind an exception_ptr are reached.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        Error(fmt::format("{}: unknown exception", context));
    }
}

void AddListener(Listener listener) {
    S().listeners.Add(std::move(listener));
}
void RemoveListener(const Listener& listener) {
    S().listeners.Remove(listener);
}

void SetThreadedListener(ThreadedListener listener, void* context) {
    std::lock_guard lock(S().mutex);
    S().threaded = listener;
    S().threadedContext = context;
}

void SetVerbose(bool verbose) {
    S().verbose = verbose;
}
void SetEcho(bool echo) {
    S().echo = echo;
}

void Flush() {
    State& s = S();
    std::vector<std::pair<LogLevel, std::string>> lines;
    {
        std::lock_guard lock(s.mutex);
        if (s.pending.empty())
            return;
        // Taking the whole batch lets the lock go before listeners run; lines queued meanwhile
        // wait for the next call.
        lines.swap(s.pending);
    }
    for (auto& [level, line] : lines)
        s.listeners.Invoke(level, line);
}

int ErrorCount() {
    return S().errors;
}

}  // namespace engine::Log
