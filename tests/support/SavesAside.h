#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Json/SaveAside.h"
#include "Json/SaveFile.h"

namespace testsupport {

// The texts of the saves put aside under `kind`, sorted.
inline std::vector<std::string> SavesAside(const std::string& kind) {
    std::vector<std::string> texts;
    for (const auto& file : SaveFile::Named(kind + "-")) {
        texts.push_back(SaveFile::Read(file));
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

}  // namespace testsupport
