#include "platform/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/DataFolder.h"
#include "platform/core/FileHandle.h"
#include "platform/system/LocalTime.h"
#include "platform/system/MoveReplacing.h"
#include "platform/system/Utf8Path.h"

namespace platform {

namespace {

struct LogState {
    std::mutex mutex;
    bool quiet = false;
    // The folder of the last line, so a changed data folder gets its own log and one whose
    // file cannot be written is not retried for every line.
    std::optional<std::filesystem::path> folder;
    bool fileRefused = false;
};

// Never destroyed, so objects torn down at exit can still log.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

// The real time, also when the game's clock is set or advanced.
std::string TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    const std::tm fields = LocalTime(seconds).value_or(std::tm{});
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", fields.tm_year + 1900,
                  fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec,
                  static_cast<int>(millis));
    return text;
}

std::optional<std::filesystem::path> CurrentDataFolder() {
    try {
        return DataFolder::Get();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void FollowDataFolder(LogState& state) {
    const auto folder = CurrentDataFolder();
    if (folder == state.folder) {
        return;
    }
    state.folder = folder;
    state.fileRefused = false;
}

// The file is opened for each line and closed after it: Windows renames or deletes no file
// that is held open, and the data folder may be cleared while the game runs (a scratch run, a
// test). A log.txt that is not a regular file (a FIFO nobody reads) is never waited on: the
// lines then go to stderr alone. A full file becomes log.old.txt first; a failed rename leaves
// the full file in use: a long log beats a lost line.
void AppendToFile(LogState& state, std::string_view line) {
    if (!state.folder || state.fileRefused) {
        return;
    }
    const auto path = *state.folder / "log.txt";
    std::string reason;
    FileHandle file = FileHandle::OpenToAppend(path, reason);
    if (const auto size = file.IsOpen() ? file.Size(reason) : std::nullopt;
        size && *size >= Log::maxFileBytes) {
        file = FileHandle();
        std::error_code error;
        MoveReplacing(path, *state.folder / "log.old.txt", error);
        file = FileHandle::OpenToAppend(path, reason);
    }
    if (!file.IsOpen()) {
        state.fileRefused = true;
        if (!state.quiet) {
            const std::string warning = "The log " + Utf8FromPath(path) + " cannot be written (" +
                                        reason + "); it goes to stderr alone\n";
            std::fwrite(warning.data(), 1, warning.size(), stderr);
        }
        return;
    }
    file.WriteAll(line, reason);
}

}  // namespace

void Log::Debug(std::string_view message) {
    Write("DEBUG", message);
}

void Log::Warning(std::string_view message) {
    Write("WARNING", message);
}

void Log::Error(std::string_view message) {
    Write("ERROR", message);
}

void Log::SetQuiet(bool quiet) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.quiet = quiet;
}

void Log::Write(std::string_view level, std::string_view message) {
    std::string line = TimeStamp();
    line.append(" [").append(level).append("] ").append(message).append("\n");

    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.quiet) {
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    FollowDataFolder(state);
    AppendToFile(state, line);
}

}  // namespace platform
