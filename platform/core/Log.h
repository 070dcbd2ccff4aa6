#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The developer's log, never shown to the player: each line carries the time and level and goes
// to stderr and to "log.txt" in the data folder (stderr only when that file cannot be opened).
// A file that reaches `maxFileBytes` becomes "log.old.txt" (replacing the one before) and a new
// one is begun, so months of play keep at most two files. Safe to call from any thread.
class Log {
public:
    static constexpr std::uintmax_t maxFileBytes = 1 << 20;

    static void Debug(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Silences stderr (tests); the file still gets every line.
    static void SetQuiet(bool quiet);

private:
    static void Write(std::string_view level, std::string_view message);
};

}  // namespace platform
