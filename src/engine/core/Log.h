#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Callback.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Warnings and errors go to standard error; information lines only when verbose.
/// Any thread may log: a line logged off the main thread reaches the listeners at the start of the
/// next frame, except for threaded listeners, which hear it at once on the logging thread.
namespace Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
/// An error line for a caught exception, with its type when known.
void Exception(const std::exception& error, std::string_view context = {});
void Exception(std::exception_ptr error, std::string_view context = {});

template <class... A>
void Info(fmt::format_string<A...> pattern, A&&... args) {
    Info(std::string_view(fmt::format(pattern, std::forward<A>(args)...)));
}
template <class... A>
void Warning(fmt::format_string<A...> pattern, A&&... args) {
    Warning(std::string_view(fmt::format(pattern, std::forward<A>(args)...)));
}
template <class... A>
void Error(fmt::format_string<A...> pattern, A&&... args) {
    Error(std::string_view(fmt::format(pattern, std::forward<A>(args)...)));
}

using Listener = Callback<LogLevel, const std::string&>;
/// Main-thread listeners, called in the order they were added.
void AddListener(Listener listener);
void RemoveListener(const Listener& listener);
/// Called on whatever thread logs; must only record.
using ThreadedListener = void (*)(LogLevel, const std::string&, void* context);
void SetThreadedListener(ThreadedListener listener, void* context);

void SetVerbose(bool verbose);
/// Whether lines are printed to standard error at all (tests may silence them).
void SetEcho(bool echo);

/// Delivers lines that other threads logged; the loop calls it once a frame.
void Flush();
/// Lines logged so far at error level (the automatic player reads them).
int ErrorCount();

}  // namespace Log
}  // namespace engine
