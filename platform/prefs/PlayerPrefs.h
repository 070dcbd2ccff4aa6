#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A preferences file that cannot be opened, belongs to another program, or cannot be written.
// The message names the file.
class PrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The device's key-value store of ints, floats and strings, kept in "prefs.sqlite3" in the data
// folder. Every write is its own transaction, durable before the call returns, so a crash or a
// power cut loses nothing that was set. Opened on first use when not opened explicitly. A file
// that is not ours is reported with PrefsError and never written to. Main thread only.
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
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // The keys that begin with `prefix`, in byte order.
    static std::vector<std::string> KeysStartingWith(std::string_view prefix);
    // Runs `writes` as one transaction: a crash or an exception inside leaves none of them
    // stored. A call inside another joins the outer one.
    static void InOneWrite(const std::function<void()>& writes);
};

}  // namespace platform
