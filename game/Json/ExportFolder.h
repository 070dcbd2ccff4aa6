#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Where exported saves go on a desktop: the user's download folder plus "Quillmere".
class ExportFolder {
public:
    ExportFolder() = delete;

    // QUILLMERE_EXPORT_DIR names the export folder itself. Otherwise the download folder is
    // XDG_DOWNLOAD_DIR from the environment, else from user-dirs.dirs, else ~/Downloads.
    static std::filesystem::path Get();
    // Points the export paths of Settings at Get().
    static void ApplyToSettings();
    // The XDG_DOWNLOAD_DIR line of a user-dirs.dirs text, with "$HOME" expanded.
    static std::optional<std::filesystem::path> ParseUserDirs(std::string_view text,
                                                              const std::filesystem::path& home);
};
