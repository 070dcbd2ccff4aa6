/*
 * Finds the player's folder on the first Get and remembers it, together with whether it has been
 * created, in one state behind a mutex. Set and Reset only change what is remembered; the disk is
 * not touched until the next Get.
 */
#include "platform/core/DataFolder.h"

#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/core/UserFolders.h"
#include "platform/system/Environment.h"
#include "platform/system/Utf8Path.h"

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

std::filesystem::path ResolveFromEnvironment() {
    if (auto explicitFolder = Environment::Get("QUILLMERE_DATA_DIR")) {
        // Made absolute at once, so a later change of the current folder does not move the data.
        return std::filesystem::absolute(PathFromUtf8(*explicitFolder));
    }
    return UserFolders::GameData();
}

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The second test catches a path that exists but is not a folder.
    if (error || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error(
            "The player's data folder " + Utf8FromPath(folder) + " cannot be created" +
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
    if (!state.created) {
        // When this throws, `created` stays false and the folder stays chosen, so the next Get
        // tries the same one again.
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
    state.folder = std::filesystem::absolute(folder);
    // The flag belonged to the previous folder; left true, Get would return the new one without
    // creating it.
    state.created = false;
}

void DataFolder::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.folder.reset();
    state.created = false;
}

}  // namespace platform
