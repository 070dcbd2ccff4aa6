#include "Json/SaveAside.h"

#include <cstdio>
#include <fstream>

#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

std::string Stamp() {
    const platform::DateTime now = platform::Clock::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return stamp;
}

bool Taken(const std::string& name) {
    return platform::PlayerPrefs::HasKey(SaveAside::KeyOf(name)) ||
           fs::exists(SaveAside::FileOf(name));
}

std::string UnusedName(const std::string& kind) {
    const std::string stem = kind + "-" + Stamp();
    std::string name = stem;
    for (int copy = 2; Taken(name); ++copy) {
        name = stem + "-" + std::to_string(copy);
    }
    return name;
}

bool WriteFile(const fs::path& file, const std::string& text) {
    try {
        std::ofstream stream(file, std::ios::binary);
        stream.write(text.data(), static_cast<std::streamsize>(text.size()));
        stream.close();
        return static_cast<bool>(stream);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

SaveAside::Copy SaveAside::Keep(const std::string& kind, const std::string& text) {
    const std::string name = UnusedName(kind);
    Copy copy{KeyOf(name), ""};
    platform::PlayerPrefs::SetString(copy.key, text);
    if (const fs::path file = FileOf(name); WriteFile(file, text)) {
        copy.file = file.string();
    }
    return copy;
}

fs::path SaveAside::FileOf(const std::string& name) {
    return platform::DataFolder::Get() / (name + ".txt");
}

std::string SaveAside::KeyOf(const std::string& name) {
    return keyPrefix + name;
}
