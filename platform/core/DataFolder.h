#pragma once

#include <filesystem>

namespace platform {

// The player's own folder (preferences, log). Resolved once, in this order: `Set` (the
// `--data-dir` option), the environment variable QUILLMERE_DATA_DIR, the system's folder for it
// (platform::UserFolders::GameData). Created when missing. Safe to call from any thread.
class DataFolder {
public:
    // Throws std::runtime_error naming the folder when it cannot be created.
    static std::filesystem::path Get();
    // Chooses the folder before (or instead of) the environment; a relative path is taken from
    // the current folder at the time of the call.
    static void Set(const std::filesystem::path& folder);
    // Forgets the resolved folder, so the next `Get` resolves again (tests).
    static void Reset();
};

}  // namespace platform
