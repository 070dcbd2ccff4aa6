/*
 * Picks the export folder, from an environment variable or the download folder, and writes it with
 * its file paths into Settings as UTF-8 text.
 */
#include "Json/ExportFolder.h"

#include <string>

#include "Static/Settings.h"
#include "platform/core/UserFolders.h"
#include "platform/system/Environment.h"
#include "platform/system/Utf8Path.h"

std::filesystem::path ExportFolder::Get() {
    if (const auto overridden = platform::Environment::Get("QUILLMERE_EXPORT_DIR")) {
        return platform::PathFromUtf8(*overridden);
    }
    return platform::UserFolders::Downloads() / "Quillmere";
}

void ExportFolder::ApplyToSettings() {
    const auto folder = Get();
    Settings::jsonDir_Path = platform::Utf8FromPath(folder);
    Settings::jsonFile_Path = platform::Utf8FromPath(folder / "save.txt");
    Settings::jsonFileTemp_Path = platform::Utf8FromPath(folder / "save_temp.txt");
    // The scratch file shares the folder of the other two because it is renamed over them.
    Settings::TempTemp = platform::Utf8FromPath(folder / "save_temp_temp.txt");
}
