/*
 * Finds the player's data folder and download folder, through known folders on Windows and through
 * environment variables, user-dirs.dirs and the home folder elsewhere. Each lookup tries its
 * sources in a fixed order and the first usable one wins. When no home or known folder turns up,
 * the error from NoFolder is thrown. Nothing is created here, and the paths returned may not exist
 * yet.
 */
#include "platform/core/UserFolders.h"

#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

#include "platform/core/TextFile.h"
#include "platform/system/Environment.h"
#include "platform/system/Utf8Path.h"

namespace platform {

namespace {

// Builds the error without throwing it; `what` can carry advice for the player, as the text from
// GameData does.
std::runtime_error NoFolder(const std::string& what, const std::string& why) {
    return std::runtime_error("The " + what + " cannot be found: " + why + ".");
}

// Strips carriage returns as well, so a file with Windows line ends still shows its closing quote
// as the last character. Blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

#ifdef _WIN32

std::filesystem::path KnownFolder(const KNOWNFOLDERID& id, const std::string& what) {
    PWSTR found = nullptr;
    const HRESULT result = SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &found);
    std::filesystem::path folder = SUCCEEDED(result) ? std::filesystem::path(found) : "";
    // Freed on failure too, as the Windows call asks; freeing null does nothing.
    CoTaskMemFree(found);
    if (folder.empty()) {
        throw NoFolder(what, "Windows knows no such folder for this user");
    }
    return folder;
}

#else

std::filesystem::path HomeFolder(const std::string& what) {
    if (auto home = Environment::Get("HOME")) {
        return PathFromUtf8(*home);
    }
    // Falls back to the account's entry in the user database when the environment has no HOME.
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    throw NoFolder(what, "HOME is not set");
}

// The few lines of the user's folder names.
constexpr std::uintmax_t largestUserDirs = 64u << 10;

std::optional<std::filesystem::path> DownloadsFromUserDirs(const std::filesystem::path& home) {
    const auto configHome = Environment::Get("XDG_CONFIG_HOME");
    const auto file =
        (configHome ? PathFromUtf8(*configHome) : home / ".config") / "user-dirs.dirs";
    // No reason is asked for: a missing or oversized file only means that Downloads moves on to
    // its last choice.
    const auto text = TextFile::Read(file, largestUserDirs);
    if (!text) {
        return std::nullopt;
    }
    return UserFolders::ParseUserDirs(*text, home);
}

#endif

}  // namespace

std::filesystem::path UserFolders::GameData() {
    const std::string what = "player's data folder (set QUILLMERE_DATA_DIR or pass --data-dir)";
#ifdef _WIN32
    return KnownFolder(FOLDERID_RoamingAppData, what) / "Quillmere";
#else
    if (auto xdg = Environment::Get("XDG_DATA_HOME")) {
        if (const auto folder = PathFromUtf8(*xdg); folder.is_absolute()) {
            return folder / "quillmere";
        }
    }
    return HomeFolder(what) / ".local" / "share" / "quillmere";
#endif
}

std::filesystem::path UserFolders::Downloads() {
    const std::string what = "download folder (set QUILLMERE_EXPORT_DIR)";
#ifdef _WIN32
    return KnownFolder(FOLDERID_Downloads, what);
#else
    // Looked up before the home folder, so this setting works even where HomeFolder would throw.
    if (const auto fromEnvironment = Environment::Get("XDG_DOWNLOAD_DIR")) {
        return PathFromUtf8(*fromEnvironment);
    }
    const auto home = HomeFolder(what);
    if (const auto fromUserDirs = DownloadsFromUserDirs(home)) {
        return *fromUserDirs;
    }
    return home / "Downloads";
#endif
}

// Goes through the text line by line. A later matching line replaces an earlier one, as it would
// if a shell read the file; a value that is neither under $HOME nor absolute is passed over and
// leaves the earlier find in place.
std::optional<std::filesystem::path> UserFolders::ParseUserDirs(std::string_view text,
                                                                const std::filesystem::path& home) {
    constexpr std::string_view key = "XDG_DOWNLOAD_DIR=";
    constexpr std::string_view homePrefix = "$HOME";
    std::optional<std::filesystem::path> found;
    std::size_t lineStart = 0;
    // The start may equal the size, which gives one last empty line; `lineEnd + 1` then passes the
    // size and ends the loop.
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
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.starts_with(homePrefix)) {
            const auto rest = value.substr(homePrefix.size());
            // `$HOME/Files` leaves `/Files`; without relative_path the join would see an absolute
            // path and drop `home`.
            found = home / PathFromUtf8(rest).relative_path();
        } else if (value.starts_with('/')) {
            found = PathFromUtf8(value);
        }
    }
    return found;
}

}  // namespace platform
