#pragma once

#include <filesystem>
#include <functional>
#include <string>

// The export files of Settings: the new text becomes save.txt and the previous save.txt
// becomes save_temp.txt, trading places through save_temp_temp.txt.
class ExportRotation {
public:
    ExportRotation() = delete;

    using Rename = std::function<void(const std::filesystem::path&, const std::filesystem::path&)>;

    // Throws std::filesystem::filesystem_error or std::system_error on failure. A rename that
    // fails midway undoes the renames already made, so no earlier export is lost.
    static void Publish(const std::string& text, const Rename& rename = DefaultRename);
    static void DefaultRename(const std::filesystem::path& from, const std::filesystem::path& to);
};
