#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Json/JsonUse.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/prefs/PlayerPrefs.h"

// A player's data folder and download folder of their own, so saves and exports start empty.
class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-save-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        dataFolder = root / "data";
        exportFolder = root / "Download" / "Quillmere";
        platform::DataFolder::Set(dataFolder);
        platform::PlayerPrefs::Open(dataFolder);
        setenv("QUILLMERE_EXPORT_DIR", exportFolder.c_str(), 1);
        JsonUse::isNewVersion = true;
        JsonUse::errorReporter = [this](const std::string& message) { errors.push_back(message); };
    }

    void TearDown() override {
        JsonUse::errorReporter = nullptr;
        JsonUse::isNewVersion = true;
        unsetenv("QUILLMERE_EXPORT_DIR");
        platform::PlayerPrefs::Close();
        platform::DataFolder::Reset();
        platform::Clock::UseSystem();
        std::filesystem::remove_all(root);
    }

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

    std::filesystem::path root;
    std::filesystem::path dataFolder;
    std::filesystem::path exportFolder;
    std::vector<std::string> errors;
};
