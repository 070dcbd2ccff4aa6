#pragma once

#include <string_view>

namespace platform {

// The developer's log, never shown to the player: each line carries the time and level and goes
// to stderr and to "log.txt" in the data folder (stderr only when that file cannot be opened).
// Safe to call from any thread.
class Log {
public:
    static void Debug(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Silences stderr (tests); the file still gets every line.
    static void SetQuiet(bool quiet);

private:
    static void Write(std::string_view level, std::string_view message);
};

}  // namespace platform
