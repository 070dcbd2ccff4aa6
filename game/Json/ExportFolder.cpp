#include "Json/ExportFolder.h"

#include <cstdlib>
#include <string>

#include "Static/Settings.h"
#include "platform/core/TextFile.h"

namespace {

// The few lines of the user's folder names.
constexpr std::uintmax_t largestUserDirs = 64u << 10;

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

std::filesystem::path Home() {
    return std::filesystem::path(Environment("HOME").value_or("."));
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<std::filesystem::path> DownloadFolderFromUserDirs(const std::filesystem::path& home) {
    const auto configHome = Environment("XDG_CONFIG_HOME");
    const auto file =
        (configHome ? std::filesystem::path(*configHome) : home / ".config") / "user-dirs.dirs";
    const auto text = platform::TextFile::Read(file, largestUserDirs);
    if (!text) {
        return std::nullopt;
    }
    return ExportFolder::ParseUserDirs(*text, home);
}

std::filesystem::path DownloadFolder() {
    const auto home = Home();
    if (const auto fromEnvironment = Environment("XDG_DOWNLOAD_DIR")) {
        return *fromEnvironment;
    }
    if (const auto fromUserDirs = DownloadFolderFromUserDirs(home)) {
        return *fromUserDirs;
    }
    return home / "Downloads";
}

}  // namespace

std::optional<std::filesystem::path> ExportFolder::ParseUserDirs(
    std::string_view text, const std::filesystem::path& home) {
    constexpr std::string_view key = "XDG_DOWNLOAD_DIR=";
    constexpr std::string_view homePrefix = "$HOME";
    std::optional<std::filesystem::path> found;
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        auto lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) {
            lineEnd = text.size();
        }
        auto line = Trimmed(text.substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
        if (!line.starts_with(key)) {
            continue;
        }
        auto value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.starts_with(homePrefix)) {
            const auto rest = value.substr(homePrefix.size());
            found = home / std::filesystem::path(rest).relative_path();
        } else if (value.starts_with('/')) {
            found = std::filesystem::path(value);
        }
    }
    return found;
}

std::filesystem::path ExportFolder::Get() {
    if (const auto overridden = Environment("QUILLMERE_EXPORT_DIR")) {
        return *overridden;
    }
    return DownloadFolder() / "Quillmere";
}

void ExportFolder::ApplyToSettings() {
    const std::string folder = Get().string();
    Settings::jsonDir_Path = folder;
    Settings::jsonFile_Path = folder + "/save.txt";
    Settings::jsonFileTemp_Path = folder + "/save_temp.txt";
    Settings::TempTemp = folder + "/save_temp_temp.txt";
}
