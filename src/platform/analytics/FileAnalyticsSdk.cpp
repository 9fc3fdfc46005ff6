/*
 * Each call is built into one complete line of JSON without the lock, then handed to `Append`, the
 * one place that opens, rotates and writes the file. `Append` holds the mutex throughout, so lines
 * from different threads cannot mix and `size` stays in step with the open file.
 */
#include "platform/analytics/FileAnalyticsSdk.h"

#include <system_error>

#include "platform/analytics/JsonText.h"

namespace platform::analytics {
namespace {

std::string ParamsObject(const Params& params) {
    std::string out = "{";
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += JsonString(params[i].first);
        out += ": ";
        out += JsonString(params[i].second);
    }
    out += "}";
    return out;
}

// Leaves the outer object open, so that `ReportError` can add its "error" member after the
// parameters. The caller must add the closing brace.
std::string EventLine(const std::string& name, const Params& params) {
    return "{\"event\": " + JsonString(name) + ", \"params\": " + ParamsObject(params);
}

}  // namespace

FileAnalyticsSdk::FileAnalyticsSdk(std::filesystem::path dataFolder, std::uintmax_t limit)
    : folder(std::move(dataFolder)), maxBytes(limit) {}

FileAnalyticsSdk::~FileAnalyticsSdk() {
    if (out)
        std::fclose(out);
}

void FileAnalyticsSdk::Start(const StartOptions&) {}  // the file opens with its first line

void FileAnalyticsSdk::SetLocationReporting(bool on) {
    std::lock_guard lock(mutex);
    location = on;
}

void FileAnalyticsSdk::LogEvent(const std::string& name, const Params& params) {
    Append(EventLine(name, params) + "}");
}

void FileAnalyticsSdk::ReportError(const std::string& errorId, const std::string& message,
                                   const std::string& errorClass, const Params& params) {
    Append(EventLine(errorId, params) + ", \"error\": {\"message\": " + JsonString(message) +
           ", \"class\": " + JsonString(errorClass) + "}}");
}

void FileAnalyticsSdk::SetUserId(const std::string& userId) {
    Append(EventLine("SET_USER_ID", {{"user_id", userId}}) + "}");
}

void FileAnalyticsSdk::Append(const std::string& body) {
    const std::string line = body + "\n";
    std::lock_guard lock(mutex);
    std::error_code ec;
    // After a failed open `out` stays null, so the next line tries again. The result of
    // `create_directories` needs no check of its own: without the folder, `fopen` fails too.
    if (!out) {
        std::filesystem::create_directories(folder, ec);
        out = std::fopen(file().c_str(), "ab");
        if (!out) {
            ++failures;
            return;
        }
        // Append mode keeps the lines of earlier runs, so their bytes must count towards the limit
        // as well.
        const auto existing = std::filesystem::file_size(file(), ec);
        size = ec ? 0 : existing;
    }
    // With a limit of 100 and 90 bytes in the file, a line of 10 still fits, while one of 11
    // rotates first. An empty file is never rotated, so a line longer than the whole limit is
    // still written, alone in its file.
    if (size > 0 && size + line.size() > maxBytes) {
        std::fclose(out);
        out = nullptr;
        std::filesystem::rename(file(), rotatedFile(), ec);
        // If the rename failed, the old lines are still under this name: "ab" keeps them where
        // "wb" would erase them, and `size` is read again from the file.
        out = std::fopen(file().c_str(), ec ? "ab" : "wb");
        if (!out) {
            ++failures;
            return;
        }
        size = ec ? std::filesystem::file_size(file(), ec) : 0;
    }
    // Flushing each line hands it to the system at once, so it outlives a crash of the program.
    if (std::fwrite(line.data(), 1, line.size(), out) != line.size() || std::fflush(out) != 0) {
        ++failures;
        return;
    }
    size += line.size();
}

int FileAnalyticsSdk::failedWrites() const {
    std::lock_guard lock(mutex);
    return failures;
}

}  // namespace platform::analytics
