#include "platform/Prefs.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>

#include <sqlite3.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform {

namespace {

Prefs* installed = nullptr;

std::string ErrorText(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

bool IsDamaged(int code) {
    code &= 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

}  // namespace

struct Prefs::Database {
    sqlite3* handle = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;

    ~Database() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_close_v2(handle);
    }

    int Exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr); }
};

Prefs::Prefs() = default;

Prefs::Prefs(const std::filesystem::path& folder) {
    const auto file = folder / "prefs.db";
    std::string error;
    if (Open(file, error, false))
        return;
    if (error.empty()) {
        SetAside(file);
        if (Open(file, error, false))
            return;
    }
    if (error.empty())
        throw PrefsError("Cannot open the preferences " + file.string() + ": the file is damaged");
    // A full disk leaves no room for the journal's shared index. Kept in this process's memory
    // instead, the store reads as before and saves again once there is room.
    std::string alone;
    if (Open(file, alone, true)) {
        engine::Log::Warning("[Prefs] The preferences " + file.string() + " are open for this program alone (" + error +
                             ")");
        return;
    }
    // Nothing has been saved yet and nothing can be: play on from an empty store and make the file
    // at a later commit. A file that exists but cannot be read is never started afresh over.
    std::error_code ec;
    const bool nothingSaved = !std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0;
    if (!nothingSaved || ec)
        throw PrefsError("Cannot open the preferences " + file.string() + ": " + error);
    laterFile = file;
    lastCommitError = error;
    engine::Log::Error("[Prefs] Could not make the preferences " + file.string() + " (" + error +
                       "); they are saved once that works");
}

Prefs::~Prefs() {
    if (installed == this)
        installed = nullptr;
    Commit();
}

// Returns false with `error` empty when the file is not a usable preference database, false with
// the reason when it cannot be opened at all. `alone` keeps the journal's index in this process's
// memory rather than in a file beside the database, which then no other process may open meanwhile.
bool Prefs::Open(const std::filesystem::path& file, std::string& error, bool alone) {
    // A file that is not a database at all is set aside before the database engine sees it, so
    // that the engine neither deletes a journal beside it nor writes into it.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) > 0) {
        char header[16] = {};
        std::ifstream(file, std::ios::binary).read(header, sizeof header);
        if (std::memcmp(header, "SQLite format 3", sizeof header) != 0)
            return false;
    }

    auto candidate = std::make_unique<Database>();
    int code = sqlite3_open_v2(file.c_str(), &candidate->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        error = ErrorText(candidate->handle);
        return false;
    }
    sqlite3_extended_result_codes(candidate->handle, 1);
    if (alone && (code = candidate->Exec("PRAGMA locking_mode=EXCLUSIVE")) != SQLITE_OK) {
        error = ErrorText(candidate->handle);
        return false;
    }

    auto fail = [&](int result) {
        if (!IsDamaged(result))
            error = ErrorText(candidate->handle);
        return false;
    };

    // The check reads every page, so a file that is damaged anywhere is found now rather than at
    // some later write.
    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(candidate->handle, "PRAGMA quick_check", -1, &check, nullptr);
    if (code != SQLITE_OK)
        return fail(code);
    code = sqlite3_step(check);
    const auto* verdict = code == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    const bool healthy = verdict && std::string_view(verdict) == "ok";
    sqlite3_finalize(check);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        return fail(code);
    if (!healthy)
        return fail(SQLITE_CORRUPT);

    if ((code = candidate->Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK ||
        (code = candidate->Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK ||
        (code = candidate->Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")) != SQLITE_OK)
        return fail(code);

    sqlite3_stmt* select = nullptr;
    code = sqlite3_prepare_v2(candidate->handle, "SELECT key, value FROM prefs", -1, &select, nullptr);
    if (code != SQLITE_OK) {
        // A table of that name made by someone else, with other columns: not ours to use.
        const bool foreign = (code & 0xff) == SQLITE_ERROR;
        return fail(foreign ? SQLITE_CORRUPT : code);
    }
    std::map<std::string, Value, std::less<>> loaded;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        Value value;
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER: value = static_cast<std::int64_t>(sqlite3_column_int64(select, 1)); break;
            case SQLITE_FLOAT: value = sqlite3_column_double(select, 1); break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
                value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
                break;
            }
            // A real that is not a number cannot be stored as one; it is kept as NULL.
            case SQLITE_NULL: value = std::numeric_limits<double>::quiet_NaN(); break;
            default: break;  // a blob written by someone else: a key with no readable value
        }
        loaded.insert_or_assign(std::move(key), std::move(value));
    }
    sqlite3_finalize(select);
    if (code != SQLITE_DONE)
        return fail(code);

    if ((code = sqlite3_prepare_v2(candidate->handle, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1,
                                   &candidate->upsert, nullptr)) != SQLITE_OK ||
        (code = sqlite3_prepare_v2(candidate->handle, "DELETE FROM prefs WHERE key = ?1", -1, &candidate->remove,
                                   nullptr)) != SQLITE_OK)
        return fail(code);

    // A store that made its file late keeps what it holds; nothing was saved before.
    if (!laterFile)
        values = std::move(loaded);
    db = std::move(candidate);
    return true;
}

void Prefs::SetAside(const std::filesystem::path& file) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);

    std::filesystem::path target;
    std::error_code ec;
    for (int n = 1;; ++n) {
        target = file;
        target += std::string(".damaged-") + stamp + (n > 1 ? "-" + std::to_string(n) : "");
        if (!std::filesystem::exists(target, ec))
            break;
    }
    std::filesystem::rename(file, target, ec);
    if (ec)
        throw PrefsError("Cannot set aside the damaged preferences " + file.string() + ": " + ec.message());
    // A journal left beside the damaged file would be replayed into the fresh one.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        auto from = file, to = target;
        from += companion;
        to += companion;
        if (std::filesystem::exists(from, ec))
            std::filesystem::rename(from, to, ec);
    }
    setAside = target;
    engine::Log::Warning("[Prefs] The preferences " + file.string() + " were damaged and have been moved to " +
                         target.string() + "; starting with fresh preferences");
}

Prefs& Prefs::instance() {
    if (!installed)
        throw std::logic_error("No preference store is installed");
    return *installed;
}

void Prefs::Install(Prefs* prefs) {
    installed = prefs;
}

void Prefs::CommitEachFrame(engine::Engine& engine) {
    engine.AddStage(engine::Stage::Commit, {this, [this] { Commit(); }});
    engine.applicationPaused.Add({this, [this](bool paused) {
                                      if (paused)
                                          Commit();
                                  }});
    engine.quitting.Add({this, [this] { Commit(); }});
}

const Prefs::Value* Prefs::Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    if (!value)
        return defaultValue;
    const auto* number = std::get_if<std::int64_t>(value);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(*number);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    if (!value)
        return defaultValue;
    const auto* number = std::get_if<double>(value);
    if (!number)
        return 0;
    // Only a foreign writer can leave a real beyond the float range; converting it is undefined.
    if (std::isfinite(*number) && std::fabs(*number) > FLT_MAX)
        return *number > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(*number);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    if (!value)
        return std::string(defaultValue);
    const auto* text = std::get_if<std::string>(value);
    return text ? *text : std::string();
}

bool Prefs::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void Prefs::SetInt(std::string_view key, int value) {
    Write(key, Value(static_cast<std::int64_t>(value)));
}

void Prefs::SetFloat(std::string_view key, float value) {
    Write(key, Value(static_cast<double>(value)));
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Write(key, Value(std::string(value)));
}

void Prefs::DeleteKey(std::string_view key) {
    Write(key, std::nullopt);
}

void Prefs::DeleteAll() {
    values.clear();
    pending.clear();
    clearAll = true;
}

void Prefs::Write(std::string_view key, std::optional<Value> value) {
    if (value)
        values.insert_or_assign(std::string(key), *value);
    else if (auto it = values.find(key); it != values.end())
        values.erase(it);
    pending.insert_or_assign(std::string(key), std::move(value));
}

bool Prefs::Commit() {
    if (!HasPendingWrites())
        return true;
    if (!db && laterFile) {
        std::string error;
        if (!Open(*laterFile, error, false) && !Open(*laterFile, error, true)) {
            if (error != lastCommitError)
                engine::Log::Error("[Prefs] Could not make the preferences (" + error + "); trying again");
            lastCommitError = std::move(error);
            return false;
        }
        laterFile.reset();
    }
    if (!db) {
        pending.clear();
        clearAll = false;
        return true;
    }

    auto step = [&](sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    };
    int code = db->Exec("BEGIN IMMEDIATE");
    if (code == SQLITE_OK && clearAll)
        code = db->Exec("DELETE FROM prefs");
    for (auto it = pending.begin(); code == SQLITE_OK && it != pending.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* statement = value ? db->upsert : db->remove;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) {
            if (const auto* number = std::get_if<std::int64_t>(&*value))
                sqlite3_bind_int64(statement, 2, *number);
            else if (const auto* real = std::get_if<double>(&*value); real && !std::isnan(*real))
                sqlite3_bind_double(statement, 2, *real);
            else if (const auto* text = std::get_if<std::string>(&*value))
                sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(statement, 2);
        }
        code = step(statement);
    }
    if (code == SQLITE_OK)
        code = db->Exec("COMMIT");

    if (code != SQLITE_OK) {
        std::string error = ErrorText(db->handle);
        if (!sqlite3_get_autocommit(db->handle))
            db->Exec("ROLLBACK");
        // A store that keeps failing would otherwise say so sixty times a second.
        if (error != lastCommitError)
            engine::Log::Error("[Prefs] Could not save the preferences (" + error + "); trying again");
        lastCommitError = std::move(error);
        return false;
    }
    if (!lastCommitError.empty())
        engine::Log::Info("[Prefs] The preferences are saved again");
    lastCommitError.clear();
    pending.clear();
    clearAll = false;
    return true;
}

}  // namespace platform
