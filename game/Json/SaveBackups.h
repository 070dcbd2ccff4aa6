#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Json/SaveAbout.h"
#include "Json/SaveBackup.h"

// The stored save with the saves kept behind it: the last few saves that differed, rotating,
// and every save put aside (SaveAside), which are never rotated away. Each change is one write
// of the preference store, so a crash leaves the old state or the new one, whole.
class SaveBackups {
public:
    SaveBackups() = delete;

    static constexpr std::size_t kept = 5;
    static inline const std::string kind = "backup";

    // Stores `text` as the save. The save it replaces becomes the newest backup unless both
    // hold the same game (they may differ in their save time); beyond `kept` the oldest goes.
    // True when it became one.
    static bool Store(const std::string& text, const SaveAbout& about);
    // Backups newest first, then the saves put aside, newest first.
    static std::vector<SaveBackup> List();
    // Makes a listed save the stored one, the current save becoming a backup first so that
    // the restore can be undone; false when the two hold the same game, and nothing was kept.
    // Throws std::runtime_error when its text is gone.
    static bool Restore(const SaveBackup& backup);
    // What is known about the stored save; its own save time when nothing was kept with it.
    static SaveAbout AboutCurrent();
    // Whether two stored texts hold the same game, apart from their save time.
    static bool SameGame(const std::string& one, const std::string& other);
};
