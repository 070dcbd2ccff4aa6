/*
 * Stores typed preferences in one SQLite table and turns database failures into PrefsError. The
 * static PlayerPrefs functions forward to a single PrefsFile, which File() opens on first need and
 * State() holds. Opening connects, checks whose file it is, sets the journal mode and only then
 * prepares the statements that later calls reuse. Each access binds its values, steps the
 * statement and resets it through StatementUse. Values travel as a StoredValue, whose empty
 * alternative stands for a missing key.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <system_error>
#include <variant>

#include "platform/core/DataFolder.h"

namespace platform {

namespace {

// Marks the file as ours in the SQLite header ("QULM"), so another program's database is never
// mistaken for an empty store.
constexpr int kApplicationId = 0x51554C4D;
// RequireOurs compares this text with the one SQLite keeps in its schema, so even a changed space
// makes existing files count as an unknown layout. ANY in a STRICT table stores each value with
// the type it was bound with, which the getters rely on.
constexpr std::string_view kTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID";
// How long SQLite keeps retrying when another connection holds a lock before the call fails.
constexpr int kBusyTimeoutMs = 2000;

using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Leaves a cached statement ready for its next use, also when a step throws.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        // An unfinished SELECT keeps its read transaction open until it is reset. The result is
        // ignored because it only repeats an error that Step has already thrown.
        sqlite3_reset(statement_);
        // Bindings survive a reset, so they are cleared to release the copied text.
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// A view's data() may be null when empty, which SQLite would bind as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need only stay valid during this
    // call.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_TRANSIENT, SQLITE_UTF8);
}

class PrefsFile {
public:
    explicit PrefsFile(std::filesystem::path path) : path_(std::move(path)) {
        Connect();
        // Must come before the journal mode is set, because switching to WAL writes to the file.
        RequireOurs();
        Exec("PRAGMA journal_mode=WAL");
        // In WAL mode, FULL syncs the log at every commit, which is what makes a finished write
        // survive a power cut.
        Exec("PRAGMA synchronous=FULL");
        select_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
        upsert_ = Prepare(
            "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
            "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
        deleteAll_ = Prepare("DELETE FROM prefs");
        // LIKE would treat % and _ in the prefix as wildcards and ignore ASCII case. Here "level_"
        // matches "level_1" but not "levelX1", and an empty prefix matches every key.
        keysFrom_ =
            Prepare("SELECT key FROM prefs WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key");
    }

    std::vector<std::string> KeysStartingWith(std::string_view prefix) {
        StatementUse use(keysFrom_.get());
        BindText(keysFrom_.get(), 1, prefix);
        std::vector<std::string> keys;
        while (Step(keysFrom_.get()) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(keysFrom_.get(), 0);
            // The text pointer lasts only until the next step, so the key is copied now. Passing
            // the byte count avoids relying on a terminator.
            keys.emplace_back(reinterpret_cast<const char*>(text),
                              sqlite3_column_bytes(keysFrom_.get(), 0));
        }
        return keys;
    }

    void InOneWrite(const std::function<void()>& writes) {
        // SQLite has no nested BEGIN, so an inner call just runs its writes. They are committed or
        // rolled back with the outermost call; an exception caught before it gets there undoes
        // nothing.
        if (inTransaction_) {
            writes();
            return;
        }
        // IMMEDIATE takes the write lock up front, so a conflict with another connection shows
        // before `writes` has run. If this fails, the flag is still false.
        Exec("BEGIN IMMEDIATE");
        inTransaction_ = true;
        try {
            writes();
            inTransaction_ = false;
            // A failed COMMIT can leave the transaction open, so the throw goes through the catch
            // below to roll it back. The message is built before ROLLBACK can replace it.
            if (sqlite3_exec(database_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
                FailWithDatabaseMessage("cannot be written");
            }
        } catch (...) {
            inTransaction_ = false;
            // The result is ignored because SQLite may already have rolled back by itself after
            // some errors, and the first exception is the one to report.
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    StoredValue Read(std::string_view key) {
        StatementUse use(select_.get());
        BindText(select_.get(), 1, key);
        if (Step(select_.get()) != SQLITE_ROW) {
            return std::monostate{};
        }
        // The value is copied out before `use` resets the statement, which would invalidate
        // SQLite's own text.
        return Column(select_.get(), 0);
    }

    // The overload chosen decides the stored type: an int 3 is kept as INTEGER, a float 3 as REAL.
    void Write(std::string_view key, std::int64_t value) {
        StatementUse use(upsert_.get());
        BindText(upsert_.get(), 1, key);
        sqlite3_bind_int64(upsert_.get(), 2, value);
        Step(upsert_.get(), "cannot be written");
    }
    void Write(std::string_view key, double value) {
        StatementUse use(upsert_.get());
        BindText(upsert_.get(), 1, key);
        sqlite3_bind_double(upsert_.get(), 2, value);
        Step(upsert_.get(), "cannot be written");
    }
    void Write(std::string_view key, std::string_view value) {
        StatementUse use(upsert_.get());
        BindText(upsert_.get(), 1, key);
        BindText(upsert_.get(), 2, value);
        Step(upsert_.get(), "cannot be written");
    }

    void Delete(std::string_view key) {
        StatementUse use(delete_.get());
        BindText(delete_.get(), 1, key);
        // Deleting a key that does not exist also ends in SQLITE_DONE, so it is not an error.
        Step(delete_.get(), "cannot be written");
    }
    void DeleteAll() {
        StatementUse use(deleteAll_.get());
        Step(deleteAll_.get(), "cannot be written");
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw PrefsError("The preferences file " + path_.string() + " " + problem);
    }
    [[noreturn]] void FailWithDatabaseMessage(const std::string& problem) const {
        // sqlite3_errmsg describes the latest call on the connection, so no other call may come
        // between the failure and this line.
        Fail(problem + ": " + sqlite3_errmsg(database_.get()));
    }

    void Connect() {
        std::error_code error;
        // The error is not examined here: if the folder is missing, the open below fails and
        // reports it.
        std::filesystem::create_directories(path_.parent_path(), error);
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path_.c_str(), &opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite usually hands back a connection even when opening fails. Taking ownership before
        // the check gets it closed when Fail throws; it is null only if it could not be allocated.
        database_.reset(opened);
        if (result != SQLITE_OK) {
            Fail("cannot be opened: " +
                 std::string(opened ? sqlite3_errmsg(opened) : sqlite3_errstr(result)));
        }
        sqlite3_extended_result_codes(database_.get(), 1);
        sqlite3_busy_timeout(database_.get(), kBusyTimeoutMs);
    }

    // Only reads until the file is known to be ours or new, so a foreign file keeps every byte.
    void RequireOurs() {
        // SQLite does not read the file's contents on open, so this first query is where a file of
        // another format is noticed.
        const auto applicationId = QueryInt("PRAGMA application_id", "is not an SQLite database");
        const auto ourTable = QueryText("SELECT sql FROM sqlite_schema WHERE name = 'prefs'");
        const auto objects = QueryInt("SELECT count(*) FROM sqlite_schema", "cannot be read");
        // An id of 0 is also the default for databases that never set one, so the file counts as
        // new only if it holds no tables or other objects either.
        if (applicationId == 0 && objects == 0) {
            // The id and the table are written in one transaction, so a crash between them leaves
            // a file that still counts as new.
            Exec("BEGIN IMMEDIATE");
            Exec("PRAGMA application_id=" + std::to_string(kApplicationId));
            Exec(std::string(kTableSql));
            Exec("COMMIT");
            return;
        }
        if (applicationId != kApplicationId) {
            Fail(
                "belongs to another program and was left untouched. Move it away to start with "
                "fresh preferences.");
        }
        if (ourTable != kTableSql) {
            Fail(
                "has an unknown layout and was left untouched. Move it away to start with fresh "
                "preferences.");
        }
        // Comes last because it has to go through the database. It gives the single row "ok" when
        // it finds no problem; otherwise the first row describes one.
        if (QueryText("PRAGMA quick_check") != "ok") {
            Fail(
                "is damaged and was left untouched. Move it away to start with fresh "
                "preferences.");
        }
    }

    std::int64_t QueryInt(const std::string& sql, const std::string& problem) {
        Statement statement = Prepare(sql, problem);
        if (Step(statement.get(), problem) != SQLITE_ROW) {
            Fail(problem);
        }
        return sqlite3_column_int64(statement.get(), 0);
    }

    std::string QueryText(const std::string& sql) {
        Statement statement = Prepare(sql);
        if (Step(statement.get()) != SQLITE_ROW) {
            // No row gives an empty text, so a file with our id but no prefs table fails the
            // layout comparison.
            return {};
        }
        const auto* text = sqlite3_column_text(statement.get(), 0);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  sqlite3_column_bytes(statement.get(), 0))
                    : std::string();
    }

    void Exec(const std::string& sql) {
        if (sqlite3_exec(database_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            FailWithDatabaseMessage("cannot be prepared for use");
        }
    }

    Statement Prepare(const std::string& sql, const std::string& problem = "cannot be read") {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v3(database_.get(), sql.c_str(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) != SQLITE_OK) {
            FailWithDatabaseMessage(problem);
        }
        return Statement(prepared);
    }

    int Step(sqlite3_stmt* statement, const std::string& problem = "cannot be used") {
        const int result = sqlite3_step(statement);
        // Anything but a row or a normal end throws, including a lock that outlasted the busy
        // timeout. Callers therefore only need to tell SQLITE_ROW from SQLITE_DONE.
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            FailWithDatabaseMessage(problem);
        }
        return result;
    }

    static StoredValue Column(sqlite3_stmt* statement, int index) {
        switch (sqlite3_column_type(statement, index)) {
            case SQLITE_INTEGER:
                return sqlite3_column_int64(statement, index);
            case SQLITE_FLOAT:
                return sqlite3_column_double(statement, index);
            case SQLITE_TEXT: {
                const auto* text = sqlite3_column_text(statement, index);
                return std::string(reinterpret_cast<const char*>(text),
                                   sqlite3_column_bytes(statement, index));
            }
            default:
                // NULL and blobs count as missing, so the getters fall back to their defaults.
                return std::monostate{};
        }
    }

    std::filesystem::path path_;
    // Declared before the statements, so that it is destroyed after them and they are finalized
    // while the connection is still open.
    Database database_;
    Statement select_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    Statement keysFrom_;
    bool inTransaction_ = false;
};

struct PrefsState {
    // The folder of the last explicit Open, kept when that open failed so that later use reports
    // the same file instead of quietly using another.
    std::optional<std::filesystem::path> folder;
    std::unique_ptr<PrefsFile> file;
};

PrefsState& State() {
    // Created on first use, so it does not depend on the order in which static objects are
    // initialized.
    static PrefsState state;
    return state;
}

PrefsFile& File() {
    auto& state = State();
    if (!state.file) {
        // The pointer is set only when the constructor succeeds. After a throw it stays null, and
        // the next access tries to open the file again.
        state.file = std::make_unique<PrefsFile>(
            (state.folder ? *state.folder : DataFolder::Get()) / PlayerPrefs::kFileName);
    }
    return *state.file;
}

bool IsWholeInt(double value) {
    // The checks make the later cast to int well defined: NaN fails the first comparison,
    // infinities fail the range, and 2.5 fails because trunc gives 2.
    return std::trunc(value) == value && value >= INT_MIN && value <= INT_MAX;
}

}  // namespace

void PlayerPrefs::Open() {
    Open(DataFolder::Get());
}

void PlayerPrefs::Open(const std::filesystem::path& folder) {
    Close();
    // Set after Close, which clears it, and before File(), which may throw.
    State().folder = folder;
    File();
}

void PlayerPrefs::Close() {
    // Replacing the state destroys the open PrefsFile and forgets the chosen folder as well.
    State() = PrefsState{};
}

bool PlayerPrefs::IsOpen() {
    return State().file != nullptr;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return !std::holds_alternative<std::monostate>(File().Read(key));
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const StoredValue value = File().Read(key);
    if (const auto* stored = std::get_if<std::int64_t>(&value)) {
        // A stored integer outside int range, such as 3000000000, gives the default instead of a
        // wrapped value.
        return *stored >= INT_MIN && *stored <= INT_MAX ? static_cast<int>(*stored) : defaultValue;
    }
    if (const auto* stored = std::get_if<double>(&value)) {
        return IsWholeInt(*stored) ? static_cast<int>(*stored) : defaultValue;
    }
    return defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    File().Write(key, static_cast<std::int64_t>(value));
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const StoredValue value = File().Read(key);
    if (const auto* stored = std::get_if<double>(&value)) {
        return static_cast<float>(*stored);
    }
    if (const auto* stored = std::get_if<std::int64_t>(&value)) {
        // A float holds whole numbers exactly only up to 16777216, so a stored 16777217 reads back
        // as 16777216.
        return static_cast<float>(*stored);
    }
    return defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        throw std::invalid_argument("The preference \"" + std::string(key) +
                                    "\" cannot be set to NaN.");
    }
    // Every float fits a double exactly, so GetFloat returns the same value that was set.
    File().Write(key, static_cast<double>(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    StoredValue value = File().Read(key);
    if (auto* stored = std::get_if<std::string>(&value)) {
        return std::move(*stored);
    }
    return std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    File().Write(key, value);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    File().Delete(key);
}

void PlayerPrefs::DeleteAll() {
    File().DeleteAll();
}

std::vector<std::string> PlayerPrefs::KeysStartingWith(std::string_view prefix) {
    return File().KeysStartingWith(prefix);
}

void PlayerPrefs::InOneWrite(const std::function<void()>& writes) {
    // Setters called inside `writes` reach the same PrefsFile and so join the transaction.
    // `writes` must not call Open or Close, which would destroy that object while it is still
    // running.
    File().InOneWrite(writes);
}

}  // namespace platform
