#pragma once

#include <functional>
#include <optional>
#include <string>

namespace autoplay {

/// Runs `count` tasks, at most `jobs` at a time, each in a child process of its own, so that the
/// game's process-wide state never meets another run's. A task returns one line of text; the
/// parent receives it through `done` (on the main thread, in the order the tasks finish), or
/// none with the reason when the child died without one (a signal, or an exit without a line).
void RunInChildren(int jobs, int count, const std::function<std::string(int)>& task,
                   const std::function<void(int, std::optional<std::string>, const std::string&)>& done);

}  // namespace autoplay
