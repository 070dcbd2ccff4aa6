#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Json/SaveAside.h"
#include "platform/prefs/PlayerPrefs.h"

namespace testsupport {

// The texts of the saves put aside under `kind`, sorted. Each must be kept twice, as its file
// and under its preference key.
inline std::vector<std::string> SavesAside(const std::filesystem::path& dataFolder,
                                           const std::string& kind) {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
        const std::string stem = entry.path().stem().string();
        if (!stem.starts_with(kind + "-") || entry.path().extension() != ".txt") {
            continue;
        }
        std::ifstream stream(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        EXPECT_EQ(platform::PlayerPrefs::GetString(SaveAside::KeyOf(stem)), text.str()) << stem;
        texts.push_back(text.str());
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

}  // namespace testsupport
