/*
 * Keeps integers, reals and strings by key in one SQLite table behind static calls. The first use
 * opens the file and checks that it is new or ours; if that throws, the next use tries again. A
 * set value joins the transaction of a running InOneWrite, or else is written alone, and one the
 * file refuses waits in memory. Reads look at the waiting values before the file, so the game sees
 * what it last set, and the next InOneWrite stores them first. All calls share one static state
 * and take no lock of their own.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <sqlite3.h>
#ifdef _WIN32
#include <winerror.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <variant>

#include "platform/core/DataFolder.h"
#include "platform/system/Utf8Path.h"

namespace platform {

namespace {

// Marks the file as ours in the SQLite header ("QULM"), so another program's database is never
// mistaken for an empty store.
constexpr int kApplicationId = 0x51554C4D;
// RequireOurs compares this text with the one SQLite recorded when the table was made, so even a
// change of spacing makes existing files count as an unknown layout. ANY in a STRICT table keeps
// each value in the type it was bound with.
constexpr std::string_view kTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID";
// How long a statement waits on another connection's lock before it reports busy.
constexpr int kBusyTimeoutMs = 2000;

// Bytes stored as a blob: not a value the game writes, but one kept rather than lost.
struct Blob {
    std::string bytes;
};
using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

using Problem = PrefsError::Problem;

// A write refused for want of room: the disk, the file-size limit, the user's quota. The code
// is sqlite3_system_errno's: errno, or on Windows GetLastError's.
bool IsOutOfRoom(int systemError) {
#ifdef _WIN32
    return systemError == ERROR_DISK_FULL || systemError == ERROR_HANDLE_DISK_FULL;
#else
#ifdef EDQUOT
    if (systemError == EDQUOT) {
        return true;
    }
#endif
    return systemError == ENOSPC || systemError == EFBIG;
#endif
}

// What an SQLite result says happened, as a player can act on it.
Problem ProblemOf(int result, int systemError) {
    // Extended codes hold the primary code in their low byte: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR.
    switch (result & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Problem::locked;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return Problem::readOnly;
        case SQLITE_FULL:
            return Problem::diskFull;
        case SQLITE_IOERR:
            // SQLite reports many kinds of failed input and output alike, so only the system's
            // code can tell a full disk from the rest.
            return IsOutOfRoom(systemError) ? Problem::diskFull : Problem::other;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Problem::notOurs;
        default:
            return Problem::other;
    }
}

// `attempted` shows up only for problems without wording of their own; the others name a cause the
// player can remove.
std::string Describe(Problem problem, const std::string& attempted, const std::string& detail) {
    switch (problem) {
        case Problem::locked:
            return "is locked by another program (" + detail + "): close that program";
        case Problem::readOnly:
            return "is read-only (" + detail + "): nothing can be stored until it is writable";
        case Problem::diskFull:
            return "cannot be written: the disk is full or the file has reached its size limit (" +
                   detail + ")";
        default:
            return attempted + ": " + detail;
    }
}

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
        // Without the reset a finished or interrupted SELECT could keep its read lock, and a reset
        // alone leaves the old bindings in place.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// A view's data() may be null when empty, which SQLite would bind as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_TRANSIENT, SQLITE_UTF8);
}

// One connection with its prepared statements. The constructor either finishes with a checked,
// usable file or throws PrefsError, so no other method has to ask whether the file is open.
class PrefsFile {
public:
    explicit PrefsFile(std::filesystem::path path) : path_(std::move(path)) {
        Connect();
        // Must come before the journal mode, which changes the file's header, and before the
        // statements, which need the table to exist.
        RequireOurs();
        Exec("PRAGMA journal_mode=WAL");
        // With WAL, FULL syncs the log at each commit, so a committed value outlives a power cut.
        Exec("PRAGMA synchronous=FULL");
        select_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
        upsert_ = Prepare(
            "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
            "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
        deleteAll_ = Prepare("DELETE FROM prefs");
        // Compares with substr instead of LIKE, so `%` and `_` in a prefix stand for themselves
        // and case counts. An empty prefix matches every key.
        keysFrom_ =
            Prepare("SELECT key FROM prefs WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key");
    }

    std::vector<std::string> KeysStartingWith(std::string_view prefix) {
        StatementUse use(keysFrom_.get());
        BindText(keysFrom_.get(), 1, prefix);
        std::vector<std::string> keys;
        while (Step(keysFrom_.get()) == SQLITE_ROW) {
            // The text is fetched before its byte count, so that the count is that of the UTF-8
            // form; the pointer lasts only until the next step, hence the copy.
            const auto* text = sqlite3_column_text(keysFrom_.get(), 0);
            keys.emplace_back(reinterpret_cast<const char*>(text),
                              sqlite3_column_bytes(keysFrom_.get(), 0));
        }
        return keys;
    }

    // Runs `writes` in one transaction that is stored whole or not at all. A nested call joins the
    // running transaction, so only the outermost one commits or rolls back.
    void InOneWrite(const std::function<void()>& writes) {
        if (inTransaction_) {
            writes();
            return;
        }
        // IMMEDIATE takes the write lock now, so another writer is met before `writes` has run and
        // not halfway through it.
        Exec("BEGIN IMMEDIATE");
        inTransaction_ = true;
        try {
            writes();
            inTransaction_ = false;
            // A failed COMMIT can leave the transaction open; throwing from inside the try sends
            // it through the ROLLBACK below.
            if (sqlite3_exec(database_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
                FailWithDatabaseMessage("cannot be written");
            }
        } catch (...) {
            inTransaction_ = false;
            // The result is ignored because SQLite may already have rolled back by itself, and the
            // first exception is the one worth reporting.
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // A missing key gives monostate, the same value that means deletion in Write.
    StoredValue Read(std::string_view key) {
        StatementUse use(select_.get());
        BindText(select_.get(), 1, key);
        if (Step(select_.get()) != SQLITE_ROW) {
            return std::monostate{};
        }
        return Column(select_.get(), 0);
    }

    // Nothing (monostate) deletes the key.
    void Write(std::string_view key, const StoredValue& value) {
        if (std::holds_alternative<std::monostate>(value)) {
            Delete(key);
            return;
        }
        StatementUse use(upsert_.get());
        BindText(upsert_.get(), 1, key);
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            sqlite3_bind_int64(upsert_.get(), 2, *number);
        } else if (const auto* real = std::get_if<double>(&value)) {
            sqlite3_bind_double(upsert_.get(), 2, *real);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            BindText(upsert_.get(), 2, *text);
        } else {
            const std::string& bytes = std::get<Blob>(value).bytes;
            sqlite3_bind_blob64(upsert_.get(), 2, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        }
        Step(upsert_.get(), "cannot be written");
    }

    bool inTransaction() const { return inTransaction_; }

    void Delete(std::string_view key) {
        StatementUse use(delete_.get());
        BindText(delete_.get(), 1, key);
        Step(delete_.get(), "cannot be written");
    }
    void DeleteAll() {
        StatementUse use(deleteAll_.get());
        Step(deleteAll_.get(), "cannot be written");
    }

private:
    [[noreturn]] void Fail(const std::string& what, Problem problem = Problem::notOurs) const {
        throw PrefsError(problem, "The preferences file " + Utf8FromPath(path_) + " " + what);
    }
    // Call it straight after the failing SQLite call, because the next call on the connection may
    // overwrite the codes and the message read here.
    [[noreturn]] void FailWithDatabaseMessage(const std::string& attempted) const {
        const int result = sqlite3_extended_errcode(database_.get());
        // A write stopped by the file-size limit leaves SQLite's own note of it empty.
        const int systemError = sqlite3_system_errno(database_.get());
        const Problem problem = ProblemOf(result, systemError != 0 ? systemError : errno);
        Fail(Describe(problem, attempted, sqlite3_errmsg(database_.get())), problem);
    }

    void Connect() {
        std::error_code error;
        // A failure here is ignored, since the open below then fails and reports the problem with
        // the file's path.
        std::filesystem::create_directories(path_.parent_path(), error);
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(Utf8FromPath(path_).c_str(), &opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite can return a handle even when opening fails, and it must still be closed, so it
        // is owned before the result is looked at. It also holds the error message.
        database_.reset(opened);
        if (result != SQLITE_OK) {
            const Problem problem = ProblemOf(result, opened ? sqlite3_system_errno(opened) : 0);
            Fail(Describe(problem, "cannot be opened",
                          opened ? sqlite3_errmsg(opened) : sqlite3_errstr(result)),
                 problem);
        }
        sqlite3_extended_result_codes(database_.get(), 1);
        sqlite3_busy_timeout(database_.get(), kBusyTimeoutMs);
    }

    // Only reads until the file is known to be ours or new, so a foreign file keeps every byte.
    void RequireOurs() {
        // SQLite does not read the file when opening it, so this first query is where a file that
        // is no database shows itself.
        const auto applicationId = QueryInt("PRAGMA application_id", "is not an SQLite database");
        const auto ourTable = QueryText("SELECT sql FROM sqlite_schema WHERE name = 'prefs'");
        const auto objects = QueryInt("SELECT count(*) FROM sqlite_schema", "cannot be read");
        // An empty file has id 0 and no objects and is set up here. One with id 0 but tables of
        // its own fails the next check instead.
        if (applicationId == 0 && objects == 0) {
            // The mark and the table are made in one transaction, so a crash leaves either a new
            // file or a complete one, never a marked file without its table.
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
        // Comes last because it reads through the whole database; a sound one answers with the
        // single row `ok`.
        if (QueryText("PRAGMA quick_check") != "ok") {
            Fail(
                "is damaged and was left untouched. Move it away to start with fresh "
                "preferences.");
        }
    }

    // A query that yields no row is a failure here, whereas QueryText returns an empty string for
    // it.
    std::int64_t QueryInt(const std::string& sql, const std::string& problem) {
        Statement statement = Prepare(sql, problem);
        if (Step(statement.get(), problem) != SQLITE_ROW) {
            Fail(problem);
        }
        return sqlite3_column_int64(statement.get(), 0);
    }

    // No row and a NULL both give an empty string, so a file without the table simply fails the
    // comparison with `kTableSql`.
    std::string QueryText(const std::string& sql) {
        Statement statement = Prepare(sql);
        if (Step(statement.get()) != SQLITE_ROW) {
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

    // Returns only SQLITE_ROW or SQLITE_DONE; any other result throws, so callers need to tell
    // just these two apart.
    int Step(sqlite3_stmt* statement, const std::string& problem = "cannot be used") {
        const int result = sqlite3_step(statement);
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
            case SQLITE_BLOB: {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
                // SQLite returns a null pointer for a blob of no bytes, which must not reach the
                // string constructor.
                return Blob{bytes ? std::string(bytes, sqlite3_column_bytes(statement, index))
                                  : std::string()};
            }
            default:
                return std::monostate{};
        }
    }

    std::filesystem::path path_;
    // Declared before the statements because members are destroyed in reverse order: the
    // statements are finalized first, then the connection closes.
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
    // Null until the first use and again after Close.
    std::unique_ptr<PrefsFile> file;
    // Values set while the file refused them, by key; nothing for a key deleted meanwhile.
    std::map<std::string, StoredValue, std::less<>> unwritten;
};

// Kept apart from PrefsState, so that Close, which replaces that state, does not drop the event's
// subscribers.
Event<const PrefsError&>& Refusals() {
    static Event<const PrefsError&> refused;
    return refused;
}

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Opens the file on first use. If the constructor throws, `file` stays null and the next call
// tries again with the same folder.
PrefsFile& File() {
    auto& state = State();
    if (!state.file) {
        state.file = std::make_unique<PrefsFile>(
            (state.folder ? *state.folder : DataFolder::Get()) / PlayerPrefs::kFileName);
    }
    return *state.file;
}

// Accepts 3.0, but not 2.5, 3e9 or NaN, which is unequal to itself. The range check must come
// before a caller's cast, which is undefined for a value that does not fit.
bool IsWholeInt(double value) {
    return std::trunc(value) == value && value >= INT_MIN && value <= INT_MAX;
}

// A waiting deletion is found here as monostate and hides the older value still in the file.
StoredValue Read(std::string_view key) {
    const auto& unwritten = State().unwritten;
    if (const auto found = unwritten.find(key); found != unwritten.end()) {
        return found->second;
    }
    return File().Read(key);
}

// A write outside a transaction that the file refuses is kept for the next transaction.
void Write(std::string_view key, StoredValue value) {
    auto& state = State();
    // Inside a transaction a refusal goes to the caller as an exception, so that InOneWrite can
    // undo the whole group.
    if (state.file && state.file->inTransaction()) {
        state.file->Write(key, value);
        return;
    }
    // Once one value waits, later ones wait too, without trying the file or raising the event. If
    // `volume` waited as 3 and 5 went straight to the file, Read would still give 3 and the next
    // InOneWrite would put 3 over the 5.
    if (!state.unwritten.empty()) {
        state.unwritten.insert_or_assign(std::string(key), std::move(value));
        return;
    }
    try {
        // File() stands inside the try, so a value is also kept when the file cannot even be
        // opened.
        File().Write(key, value);
    } catch (const PrefsError& error) {
        // Kept before the event is raised, so a subscriber already finds it through
        // HasUnwrittenValues and the getters.
        state.unwritten.insert_or_assign(std::string(key), std::move(value));
        Refusals().Raise(error);
    }
}

}  // namespace

void PlayerPrefs::Open() {
    Open(DataFolder::Get());
}

void PlayerPrefs::Open(const std::filesystem::path& folder) {
    Close();
    // Set after Close, which clears it, and before File, which reads it and may throw.
    State().folder = folder;
    File();
}

void PlayerPrefs::Close() {
    // Waiting values go with the old state, so a caller who wants them stored runs InOneWrite
    // first. The folder is forgotten too, and the next use falls back to DataFolder.
    State() = PrefsState{};
}

bool PlayerPrefs::IsOpen() {
    return State().file != nullptr;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return !std::holds_alternative<std::monostate>(Read(key));
}

// Takes a stored real when it is whole, so 3.0 reads as 3 while 2.5 gives the default. An integer
// outside the range of int gives the default instead of being cut down.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const StoredValue value = Read(key);
    if (const auto* stored = std::get_if<std::int64_t>(&value)) {
        return *stored >= INT_MIN && *stored <= INT_MAX ? static_cast<int>(*stored) : defaultValue;
    }
    if (const auto* stored = std::get_if<double>(&value)) {
        return IsWholeInt(*stored) ? static_cast<int>(*stored) : defaultValue;
    }
    return defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Write(key, static_cast<std::int64_t>(value));
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const StoredValue value = Read(key);
    if (const auto* stored = std::get_if<double>(&value)) {
        return static_cast<float>(*stored);
    }
    if (const auto* stored = std::get_if<std::int64_t>(&value)) {
        // A float holds whole numbers exactly only up to 16777216, so a stored 16777217 reads as
        // 16777216.
        return static_cast<float>(*stored);
    }
    return defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // SQLite turns a bound NaN into NULL, which would read back as a missing key.
    if (std::isnan(value)) {
        throw std::invalid_argument("The preference \"" + std::string(key) +
                                    "\" cannot be set to NaN.");
    }
    Write(key, static_cast<double>(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    StoredValue value = Read(key);
    if (auto* stored = std::get_if<std::string>(&value)) {
        return std::move(*stored);
    }
    return std::string(defaultValue);
}

// Returns a value of whatever type as text or bytes, with the flag true only for a stored string,
// so the string "5" and the number 5 can be told apart.
std::optional<PlayerPrefs::Raw> PlayerPrefs::GetRaw(std::string_view key) {
    StoredValue value = Read(key);
    if (auto* text = std::get_if<std::string>(&value)) {
        return Raw{std::move(*text), true};
    }
    if (auto* blob = std::get_if<Blob>(&value)) {
        return Raw{std::move(blob->bytes), false};
    }
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return Raw{std::to_string(*number), false};
    }
    if (const auto* real = std::get_if<double>(&value)) {
        char digits[32];
        // Seventeen significant digits are enough to get the same double back: 0.1 prints as
        // 0.10000000000000001. The longest result, 24 characters, fits the buffer.
        std::snprintf(digits, sizeof digits, "%.17g", *real);
        return Raw{digits, false};
    }
    return std::nullopt;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    // Goes the way of any other value, so a refused deletion waits and is repeated by the next
    // InOneWrite.
    Write(key, std::monostate{});
}

void PlayerPrefs::DeleteAll() {
    // Waiting values would otherwise come back with the next InOneWrite. A refusal by the file is
    // thrown to the caller here, not kept for later.
    State().unwritten.clear();
    File().DeleteAll();
}

// Merges the file's keys with the waiting ones. With `a` and `b` in the file, a waiting deletion
// of `b` and a waiting value for `c`, the result is `a` and `c`.
std::vector<std::string> PlayerPrefs::KeysStartingWith(std::string_view prefix) {
    std::vector<std::string> keys = File().KeysStartingWith(prefix);
    const auto& unwritten = State().unwritten;
    if (unwritten.empty()) {
        return keys;
    }
    const auto deleted = [&](const std::string& key) {
        const auto found = unwritten.find(key);
        return found != unwritten.end() && std::holds_alternative<std::monostate>(found->second);
    };
    for (const auto& [key, value] : unwritten) {
        if (key.starts_with(prefix)) {
            keys.push_back(key);
        }
    }
    // Sorting puts a key found in both places side by side, which std::unique needs, and restores
    // the order lost by appending.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::erase_if(keys, deleted);
    return keys;
}

// The values the file refused before go in first, so the save that follows takes them along.
void PlayerPrefs::InOneWrite(const std::function<void()>& writes) {
    auto& state = State();
    PrefsFile& file = File();
    // The outermost call has already handed over the waiting values, so a nested one only adds its
    // writes.
    if (file.inTransaction()) {
        writes();
        return;
    }
    // Taken out of the state first, because Read prefers waiting values: left there, they would
    // hide whatever `writes` sets for the same keys.
    auto unwritten = std::move(state.unwritten);
    // A moved-from map is valid but not promised to be empty.
    state.unwritten.clear();
    try {
        file.InOneWrite([&] {
            for (const auto& [key, value] : unwritten) {
                file.Write(key, value);
            }
            writes();
        });
    } catch (...) {
        // The rollback undid these as well, so they wait again. What `writes` itself set is not
        // kept; the exception tells the caller that it was lost.
        state.unwritten = std::move(unwritten);
        throw;
    }
}

Event<const PrefsError&>& PlayerPrefs::WriteRefused() {
    return Refusals();
}

bool PlayerPrefs::HasUnwrittenValues() {
    return !State().unwritten.empty();
}

}  // namespace platform
