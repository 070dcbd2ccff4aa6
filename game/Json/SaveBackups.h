#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Json/SaveAbout.h"
#include "Json/SaveBackup.h"
#include "platform/core/Json.h"

// The stored save with the saves kept behind it: the last few saves that differed, rotating,
// and every save put aside (SaveAside), which are never rotated away. Each kept save is a file
// of its own (SaveFile) beside the preference store, made before the store is written, so a
// crash leaves the old save or the new one whole, with every copy made so far.
class SaveBackups {
public:
    SaveBackups() = delete;

    static constexpr std::size_t kept = 5;
    static inline const std::string kind = "backup";
    // Backups are numbered in ten digits; past that the kept ones are numbered again from 1.
    static constexpr std::uint64_t mostNumber = 9'999'999'999;

    // Stores `text`, whose game apart from its save time is `game`, as the save. The save it
    // replaces becomes the newest backup unless it holds the same game, or is put aside when it
    // cannot be read; beyond `kept` the oldest backup goes. True when a backup was made.
    static bool Store(const std::string& text, platform::Json game, const SaveAbout& about);
    // Remembers what the stored text holds (its game, or none when it was unreadable and has
    // been put aside), so that the next Store need not read it again.
    static void RememberStored(const std::string& text, std::optional<platform::Json> game);
    // Backups newest first, then the saves put aside, newest first.
    static std::vector<SaveBackup> List();
    // The newest backup that can be restored.
    static std::optional<SaveBackup> NewestRestorable();
    // Makes a listed save the stored one, the current save becoming a backup first so that the
    // restore can be undone; false when the two hold the same game, and nothing was kept.
    // Throws SaveUnreadable, leaving everything as it was, for a save that cannot be restored,
    // and std::runtime_error when its file is gone.
    static bool Restore(const SaveBackup& backup);
    // What is known about the stored save; its own save time when nothing was kept with it.
    static SaveAbout AboutCurrent();
};
