/*
 * Gives each test a scratch folder with a data folder and an export folder in it, and points the
 * process-wide data folder, preference store and export variable at them. A test runs the code it
 * is about, then reads files back with ReadFile or asks Errors what was logged. Teardown resets
 * those globals and deletes the scratch folder, so the next test does not inherit them.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Json/JsonUse.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Environment.h"
#include "platform/system/ScratchFolder.h"
#include "platform/system/Utf8Path.h"

// A player's data folder and download folder of their own, so saves and exports start empty.
class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = platform::CreateScratchFolder("quillmere-save-");
        dataFolder = root / "data";
        exportFolder = root / "Download" / "Quillmere";
        platform::DataFolder::Set(dataFolder);
        platform::PlayerPrefs::Open(dataFolder);
        platform::Environment::Set("QUILLMERE_EXPORT_DIR", platform::Utf8FromPath(exportFolder));
        JsonUse::isNewVersion = true;
    }

    void TearDown() override {
        JsonUse::isNewVersion = true;
        platform::Environment::Unset("QUILLMERE_EXPORT_DIR");
        // The store is closed before remove_all, because some platforms refuse to delete a file
        // that is still open.
        platform::PlayerPrefs::Close();
        platform::DataFolder::Reset();
        platform::Clock::UseSystem();
        std::filesystem::remove_all(root);
    }

    // A file that cannot be opened gives an empty string, so a log that does not exist yet counts
    // as no errors.
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    static void WriteFile(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // The errors logged since the test began or since ForgetErrors. No scene shows an error
    // panel here, so a failed export or import is told to the log of the data folder.
    std::vector<std::string> Errors() const {
        static const std::regex entry(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[(\w+)\] (.*)$)");
        // substr throws when the log is shorter than errorsFrom_, so the log may only grow after
        // ForgetErrors.
        std::istringstream log(ReadFile(dataFolder / "log.txt").substr(errorsFrom_));
        std::vector<std::string> errors;
        bool inError = false;
        for (std::string line; std::getline(log, line);) {
            std::smatch match;
            if (std::regex_match(line, match, entry)) {
                inError = match[1] == "ERROR";
                if (inError) {
                    errors.push_back(match[2]);
                }
            } else if (inError) {
                // A line without a timestamp continues the entry above it: an ERROR entry "a"
                // followed by a line "b" is returned as "a\nb".
                errors.back() += "\n" + line;
            }
        }
        return errors;
    }

    void ForgetErrors() { errorsFrom_ = ReadFile(dataFolder / "log.txt").size(); }

    std::filesystem::path root;
    std::filesystem::path dataFolder;
    std::filesystem::path exportFolder;

private:
    std::size_t errorsFrom_ = 0;
};
