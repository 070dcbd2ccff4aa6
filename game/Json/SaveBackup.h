#pragma once

#include <string>

#include "Json/SaveAbout.h"

// A kept save the player can go back to: an earlier save or one the game put aside.
struct SaveBackup {
    // The preference key holding its text.
    std::string key;
    // SaveBackups::kind, or the kind of SaveAside it was put aside as.
    std::string kind;
    SaveAbout about;

    // One line for the saves panel and the tool: what it is, its date, the hero's total level
    // and combat power, and why it was put aside.
    std::string Describe() const;
};
