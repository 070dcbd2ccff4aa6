/*
 * Decides where the player's files go and creates that folder on first need. Get resolves the path
 * from the environment unless Set gave one, keeps it, and makes the directory; later calls return
 * the kept path without touching the disk. Changes to the environment after that count only once
 * Reset was called, and a folder deleted while the game runs is not made again.
 */
#include "platform/core/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {

namespace {

struct FolderState {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
    bool created = false;
};

FolderState& State() {
    static FolderState state;
    return state;
}

// An unset or empty variable counts as absent, as the XDG rules say.
std::optional<std::filesystem::path> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

std::filesystem::path HomeFolder() {
    if (auto home = Environment("HOME")) {
        return *home;
    }
    // getpwuid hands out storage it may reuse; returning a path copies the text.
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    throw std::runtime_error(
        "The player's data folder cannot be found: HOME is not set. Set QUILLMERE_DATA_DIR or "
        "pass --data-dir.");
}

// With XDG_DATA_HOME=/data the result is /data/quillmere; with only HOME=/home/player it is
// /home/player/.local/share/quillmere.
std::filesystem::path ResolveFromEnvironment() {
    if (auto explicitFolder = Environment("QUILLMERE_DATA_DIR")) {
        return std::filesystem::absolute(*explicitFolder);
    }
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
        return *xdg / "quillmere";
    }
    return HomeFolder() / ".local" / "share" / "quillmere";
}

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error(
            "The player's data folder " + folder.string() + " cannot be created" +
            (error ? ": " + error.message() : std::string()) + ". Choose another with --data-dir.");
    }
}

}  // namespace

std::filesystem::path DataFolder::Get() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.folder) {
        state.folder = ResolveFromEnvironment();
    }
    // A failed creation throws before `created` is set, so the next call tries the same folder
    // again.
    if (!state.created) {
        CreateFolder(*state.folder);
        state.created = true;
    }
    return *state.folder;
}

void DataFolder::Set(const std::filesystem::path& folder) {
    if (folder.empty()) {
        throw std::invalid_argument("The data folder given is empty.");
    }
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Made absolute now, so that a later change of working directory does not move it; creation
    // waits for the next Get.
    state.folder = std::filesystem::absolute(folder);
    state.created = false;
}

void DataFolder::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.folder.reset();
    state.created = false;
}

}  // namespace platform
