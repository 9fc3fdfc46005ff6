#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "platform/analytics/AnalyticsSdk.h"

namespace platform::analytics {

/// The analytics service of this platform: every event, error and user id becomes one line of
/// `folder/analytics.jsonl`, written and flushed at once:
///
///     {"event": "BUY", "params": {"cid": "coin", "amount": "5"}}
///     {"event": "ERROR_CLIENT", "params": {"cid": "404", "where": "shop"}, "error": {"message": "404", "class":
///     "shop"}}
///     {"event": "SET_USER_ID", "params": {"user_id": "abc"}}
///
/// Parameters keep their order. When the file would grow past `maxBytes`, it is renamed to
/// `analytics.1.jsonl` (replacing the one before) and a new file begins. Safe from any thread; it
/// never logs, since the log's own hook may be the caller. A line that cannot be written is counted
/// in `failedWrites()` and dropped.
class FileAnalyticsSdk : public AnalyticsSdk {
public:
    static constexpr std::uintmax_t defaultMaxBytes = 4 * 1024 * 1024;

    explicit FileAnalyticsSdk(std::filesystem::path folder, std::uintmax_t maxBytes = defaultMaxBytes);
    ~FileAnalyticsSdk() override;
    FileAnalyticsSdk(const FileAnalyticsSdk&) = delete;
    FileAnalyticsSdk& operator=(const FileAnalyticsSdk&) = delete;

    std::filesystem::path file() const { return folder / "analytics.jsonl"; }
    std::filesystem::path rotatedFile() const { return folder / "analytics.1.jsonl"; }

    void Start(const StartOptions& options) override;
    void SetLocationReporting(bool on) override;
    void LogEvent(const std::string& name, const Params& params) override;
    void ReportError(const std::string& errorId, const std::string& message, const std::string& errorClass,
                     const Params& params) override;
    void SetUserId(const std::string& userId) override;

    int failedWrites() const;

private:
    void Append(const std::string& line);

    std::filesystem::path folder;
    std::uintmax_t maxBytes;
    mutable std::mutex mutex;
    std::FILE* out = nullptr;
    std::uintmax_t size = 0;
    bool location = false;
    int failures = 0;
};

}  // namespace platform::analytics
