/*
 * Feeds ParseUserDirs the text of a user-dirs file together with a home folder, without touching
 * the disk: a leading $HOME becomes that folder and an absolute path is taken as it stands, while
 * a relative path, a missing XDG_DOWNLOAD_DIR or empty text gives nullopt.
 */
#include "platform/core/UserFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(UserFolders, ReadsTheDownloadFolderOfUserDirs) {
    const fs::path home = "/home/ling";
    struct Case {
        std::string text;
        std::optional<fs::path> folder;
    };
    // Leading blanks, a final \r\n and a missing last newline are accepted too.
    const Case cases[] = {
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOWNLOAD_DIR=\"$HOME/下载\"\n",
         home / u8"下载"},
        {"XDG_DOWNLOAD_DIR=\"/data/downloads\"", fs::path("/data/downloads")},
        {"  XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\r\n", home / "Downloads"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", std::nullopt},
        {"XDG_DOWNLOAD_DIR=\"relative/path\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, folder] : cases) {
        EXPECT_EQ(platform::UserFolders::ParseUserDirs(text, home), folder) << text;
    }
}

}  // namespace
