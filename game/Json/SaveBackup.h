#pragma once

#include <filesystem>
#include <string>

#include "Json/SaveAbout.h"

// A kept save: an earlier save or one the game put aside.
struct SaveBackup {
    // The file holding its text (SaveFile).
    std::filesystem::path file;
    // SaveBackups::kind, or the kind of SaveAside it was put aside as.
    std::string kind;
    SaveAbout about;
    // Whether it reads as a save the game can go back to; the rest are kept only to be looked at.
    bool restorable = false;

    // One line for the saves panel and the tool: what it is, its date, the hero's total level
    // and combat power, why it was put aside, and that it cannot be restored when so.
    std::string Describe() const;
};
