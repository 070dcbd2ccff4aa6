#pragma once

#include <filesystem>
#include <functional>
#include <string>

// The export files of Settings: the previous save.txt is copied to save_temp.txt, then the new
// text becomes save.txt, each written whole to save_temp_temp.txt, flushed and renamed over
// its file, so a crash at any moment leaves each file with its old or its new text.
class ExportRotation {
public:
    ExportRotation() = delete;

    using Rename = std::function<void(const std::filesystem::path&, const std::filesystem::path&)>;

    // Throws std::filesystem::filesystem_error or std::runtime_error on failure, leaving
    // save.txt with the last export and no scratch file.
    static void Publish(const std::string& text, const Rename& rename = DefaultRename);
    static void DefaultRename(const std::filesystem::path& from, const std::filesystem::path& to);
};
