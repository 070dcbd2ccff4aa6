#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace platform {

// A preferences file that cannot be opened, belongs to another program, or cannot be written.
// The message names the file and what happened.
class PrefsError : public std::runtime_error {
public:
    enum class Problem {
        // Another program holds the file's lock past the busy timeout.
        locked,
        readOnly,
        // No room left on the disk, or the file has reached the process's size limit.
        diskFull,
        // Not a store of ours, or a store that is damaged; left untouched.
        notOurs,
        other,
    };

    PrefsError(Problem problem, const std::string& message)
        : std::runtime_error(message), problem_(problem) {}

    Problem problem() const { return problem_; }

private:
    Problem problem_;
};

// The device's key-value store of ints, floats and strings, kept in "prefs.sqlite3" in the data
// folder. Every write is its own transaction, durable before the call returns, so a crash or a
// power cut loses nothing that was set. Opened on first use when not opened explicitly. A file
// that is not ours is reported with PrefsError and never written to. Main thread only.
//
// A write outside InOneWrite that the file refuses (locked by another program, read-only, the
// disk full) does not stop the game: the value is kept, read back as if stored, and written by
// the next InOneWrite (the game's next save) before that one's own writes; until then later such
// writes join it without waiting on the file again. The refusal that begins this is raised on
// WriteRefused. Inside InOneWrite a refused write throws, so the whole transaction fails.
//
// Types: a getter returns its default when the key is missing or holds another type, with two
// exceptions: GetFloat reads a stored int, and GetInt reads a stored float that is a whole number
// within int range. Strings and numbers never convert into each other.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens (or creates) the file in the data folder, closing any file open before. After a failed
    // Open, later use retries the same folder; after Close, it opens the data folder.
    static void Open();
    static void Open(const std::filesystem::path& folder);
    static void Close();
    static bool IsOpen();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    // NaN cannot be stored (the database would turn it into nothing): std::invalid_argument.
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // What is stored under `key` whatever its type, so that a value of the wrong type can be
    // kept rather than lost: a string or blob as its bytes, a number in decimal.
    struct Raw {
        std::string bytes;
        bool isString = false;
    };
    static std::optional<Raw> GetRaw(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // The keys that begin with `prefix`, in byte order.
    static std::vector<std::string> KeysStartingWith(std::string_view prefix);
    // Runs `writes` as one transaction: a crash or an exception inside leaves none of them
    // stored. A call inside another joins the outer one.
    static void InOneWrite(const std::function<void()>& writes);

    // Raised once when the file refuses a write outside InOneWrite, with why.
    static Event<const PrefsError&>& WriteRefused();
    // Whether values are kept that the file has not taken yet.
    static bool HasUnwrittenValues();
};

}  // namespace platform
