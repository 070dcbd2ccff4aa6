#pragma once

#include <filesystem>

// Where exported saves go on a desktop: the user's download folder plus "Quillmere".
class ExportFolder {
public:
    ExportFolder() = delete;

    // QUILLMERE_EXPORT_DIR names the export folder itself. Otherwise it is Quillmere in the
    // user's download folder (platform::UserFolders::Downloads).
    static std::filesystem::path Get();
    // Points the export paths of Settings at Get().
    static void ApplyToSettings();
};
