#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The folders a desktop gives a user's programs, found the way each system says.
class UserFolders {
public:
    // Where the game keeps the player's data: $XDG_DATA_HOME/quillmere (a relative one is
    // ignored, as XDG asks), else ~/.local/share/quillmere; on Windows %APPDATA%\Quillmere, the
    // roaming application data known folder. Throws std::runtime_error when none can be found.
    static std::filesystem::path GameData();
    // The user's download folder: XDG_DOWNLOAD_DIR from the environment, else from
    // user-dirs.dirs, else ~/Downloads; on Windows the Downloads known folder.
    static std::filesystem::path Downloads();
    // The XDG_DOWNLOAD_DIR line of a user-dirs.dirs text, with "$HOME" expanded.
    static std::optional<std::filesystem::path> ParseUserDirs(std::string_view text,
                                                              const std::filesystem::path& home);
};

}  // namespace platform
