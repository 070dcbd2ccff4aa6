/*
 * Writes a save's text to a data-folder file under a name not yet in use. Keep dates the save when
 * it has no date, then takes a name from the kind and the current second before SaveFile writes
 * it.
 */
#include "Json/SaveAside.h"

#include <cstdio>

#include "Json/SaveFile.h"
#include "platform/core/Clock.h"

namespace {

namespace fs = std::filesystem;

std::string Stamp() {
    const platform::DateTime now = platform::Clock::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return stamp;
}

fs::path UnusedFile(const std::string& kind) {
    const std::string stem = kind + "-" + Stamp();
    fs::path file = SaveFile::Of(stem);
    std::error_code error;
    // symlink_status does not follow links, so a dangling link also counts as taken.
    for (int copy = 2; fs::exists(fs::symlink_status(file, error)); ++copy) {
        file = SaveFile::Of(stem + "-" + std::to_string(copy));
    }
    return file;
}

}  // namespace

fs::path SaveAside::Keep(const std::string& kind, const std::string& text, SaveAbout about) {
    if (about.savedAt.empty()) {
        about.savedAt = platform::Clock::Format(platform::Clock::Now());
    }
    const fs::path file = UnusedFile(kind);
    SaveFile::Write(file, text, about);
    return file;
}
