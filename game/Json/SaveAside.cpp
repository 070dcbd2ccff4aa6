#include "Json/SaveAside.h"

#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/TextFile.h"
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

}  // namespace

SaveAside::Copy SaveAside::Keep(const std::string& kind, const std::string& text, SaveAbout about) {
    const std::string name = UnusedName(kind);
    Copy copy{KeyOf(name), ""};
    if (about.savedAt.empty()) {
        about.savedAt = platform::Clock::Format(platform::Clock::Now());
    }
    platform::PlayerPrefs::InOneWrite([&] {
        platform::PlayerPrefs::SetString(copy.key, text);
        platform::PlayerPrefs::SetString(SaveAbout::KeyBeside(copy.key), about.ToText());
    });
    if (const fs::path file = FileOf(name); platform::TextFile::Replace(file, text)) {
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
