#pragma once

#include <filesystem>
#include <string>

#include "Json/SaveAbout.h"

// Copies of saves the game puts aside instead of losing them: an unreadable stored save, the
// save an import replaces, a save cut down to what the game can hold. Each copy is a file of its
// own (SaveFile) named after its kind and the moment, and no later copy ever overwrites it.
class SaveAside {
public:
    SaveAside() = delete;

    static inline const std::string unreadable = "unreadable-save";
    static inline const std::string replacedByImport = "save-before-import";
    static inline const std::string cutDown = "save-before-cutting";
    static inline const std::string kinds[] = {unreadable, replacedByImport, cutDown};

    // Keeps `text` under `kind` followed by the local time and, when that name is taken, a
    // number; `about` is kept with it, dated now when it has no date. The file it went to;
    // throws std::runtime_error when it cannot be written.
    static std::filesystem::path Keep(const std::string& kind, const std::string& text,
                                      SaveAbout about);
};
