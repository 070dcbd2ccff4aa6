#pragma once

#include <filesystem>
#include <string>

#include "Json/SaveAbout.h"

// Copies of saves the game puts aside instead of losing them: an unreadable stored save, the
// save an import replaces. Each copy is kept under a name of its own, as a file in the data
// folder and as a preference key, with what is known about it beside the key, and no later
// copy ever overwrites it.
class SaveAside {
public:
    SaveAside() = delete;

    static inline const std::string unreadable = "unreadable-save";
    static inline const std::string replacedByImport = "save-before-import";
    static inline const std::string keyPrefix = "PlayerSave.";

    struct Copy {
        // The preference key holding the copy.
        std::string key;
        // The file holding it; "" when only the preference copy could be made.
        std::string file;
    };

    // Keeps `text` under `kind` followed by the local time and, when that name is taken, a
    // number; `about` is kept with it, dated now when it has no date. Throws when not even the
    // preference copy can be made.
    static Copy Keep(const std::string& kind, const std::string& text, SaveAbout about);

    static std::filesystem::path FileOf(const std::string& name);
    static std::string KeyOf(const std::string& name);
};
