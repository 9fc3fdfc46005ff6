#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

/// Records the log's lines while it lives, and keeps them off standard error.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetEcho(false);
        engine::Log::AddListener(listener);
    }
    ~LogCapture() {
        engine::Log::RemoveListener(listener);
        engine::Log::SetEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::pair<engine::LogLevel, std::string>> lines;

    /// The lines at `level`, without their level.
    std::vector<std::string> At(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& [l, text] : lines)
            if (l == level)
                out.push_back(text);
        return out;
    }

private:
    engine::Log::Listener listener{
        [this](engine::LogLevel level, const std::string& line) { lines.emplace_back(level, line); }};
};
