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

namespace platform {

namespace {

struct LogState {
    std::mutex mutex;
    bool quiet = false;
    // The folder the file was opened in (or failed to open in), so a changed data folder gets
    // its own log and a failed one is not retried for every line.
    std::optional<std::filesystem::path> folder;
    FileHandle file;
    std::uintmax_t fileBytes = 0;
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
    std::tm fields{};
    localtime_r(&seconds, &fields);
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

// A log.txt that is not a regular file (a FIFO nobody reads) is never waited on: the lines
// then go to stderr alone.
void OpenFile(LogState& state) {
    state.file = FileHandle();
    if (!state.folder) {
        return;
    }
    const auto path = *state.folder / "log.txt";
    std::string reason;
    state.file = FileHandle::OpenToAppend(path, reason);
    const auto size = state.file.IsOpen() ? state.file.Size(reason) : std::nullopt;
    state.fileBytes = size.value_or(0);
    if (!state.file.IsOpen() && !state.quiet) {
        const std::string line = "The log " + path.string() + " cannot be written (" + reason +
                                 "); it goes to stderr alone\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void FollowDataFolder(LogState& state) {
    const auto folder = CurrentDataFolder();
    if (folder == state.folder) {
        return;
    }
    state.folder = folder;
    OpenFile(state);
}

// A failed rename leaves the full file in use: a long log beats a lost line.
void RotateWhenFull(LogState& state) {
    if (state.fileBytes < Log::maxFileBytes || !state.folder) {
        return;
    }
    state.file = FileHandle();
    std::error_code error;
    std::filesystem::rename(*state.folder / "log.txt", *state.folder / "log.old.txt", error);
    OpenFile(state);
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
    RotateWhenFull(state);
    std::string ignored;
    if (state.file.IsOpen() && state.file.WriteAll(line, ignored)) {
        state.fileBytes += line.size();
    }
}

}  // namespace platform
