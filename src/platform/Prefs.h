#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Tracked.h"

namespace engine {
class Engine;
}

namespace platform {

/// Thrown when the preference file cannot be opened at all (not for a damaged one, which is set
/// aside). `what()` is one line that the program can print as it stands.
class PrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The key-value preference store of the device: `DIR/prefs.db`, one row a key, each value an
/// integer, a real or a text.
///
/// Reads answer from memory at once; writes are kept until `Commit()`, which saves everything
/// written since the last successful commit as one transaction. The frame loop commits once a
/// frame and on pause and quit, so two values written in one frame are saved together or not at
/// all. A commit that fails is logged and its writes stay pending for the next one.
///
/// A read of a key that holds a value of another type gives 0, 0.0 or the empty text (not the
/// default, which is for missing keys only). Floats come back bit for bit, infinities and negative
/// zero included; a not-a-number comes back as a not-a-number.
class Prefs : public engine::Tracked {
public:
    /// A store that lives in memory only and saves nothing (tests and tools).
    Prefs();
    /// Opens or creates `folder/prefs.db`. A file that is not a preference database is renamed
    /// beside itself (never deleted) and the store starts empty with a warning; see
    /// `setAsideFile()`. On a full disk the file is opened for this process alone (a warning), and
    /// when it does not exist yet and cannot be made the store starts empty and makes it at a
    /// later commit (an error); commits fail until there is room, and nothing is lost meanwhile.
    /// Throws `PrefsError` when an existing file cannot be opened at all.
    explicit Prefs(const std::filesystem::path& folder);
    /// Makes a last attempt to commit what is pending.
    ~Prefs() override;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    /// Removes every key, also those written by earlier runs.
    void DeleteAll();

    /// Saves the writes made since the last successful commit in one transaction. Returns false
    /// (after logging) when that failed; the writes then stay pending. Returns true at once when
    /// nothing is pending or the store lives in memory.
    bool Commit();
    bool HasPendingWrites() const { return clearAll || !pending.empty(); }
    /// Has `engine` commit at the end of every frame, when the application pauses and when it
    /// quits, for as long as this store lives.
    void CommitEachFrame(engine::Engine& engine);

    /// Where a damaged preference file was moved to when this store was opened, if it was.
    const std::optional<std::filesystem::path>& setAsideFile() const { return setAside; }

    /// The store that the hashed preference layer and the rest of the program use. The program
    /// installs one at start-up; using it before then throws `std::logic_error`.
    static Prefs& instance();
    /// Makes `prefs` the process's store (nullptr uninstalls). The caller keeps ownership.
    static void Install(Prefs* prefs);

private:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    struct Database;

    const Value* Find(std::string_view key) const;
    void Write(std::string_view key, std::optional<Value> value);
    bool Open(const std::filesystem::path& file, std::string& error, bool alone);
    void SetAside(const std::filesystem::path& file);

    std::map<std::string, Value, std::less<>> values;
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool clearAll = false;
    std::string lastCommitError;
    std::optional<std::filesystem::path> setAside;
    /// The file still to be made, when it could not be at the start.
    std::optional<std::filesystem::path> laterFile;
    std::unique_ptr<Database> db;
};

}  // namespace platform
