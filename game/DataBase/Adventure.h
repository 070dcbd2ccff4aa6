#pragma once

#include <memory>
#include <string>

#include "DataBase/AdventureSave.h"
#include "DataBase/AdventureType.h"

class Adventure {
public:
    std::shared_ptr<const AdventureType> adventureType;
    std::shared_ptr<AdventureSave> adventureSave;
    bool isUnlock = false;
    // The stage before it in the chain; not owned (the manager keeps every stage), null for the
    // first.
    Adventure* prevAdventure = nullptr;

    Adventure(std::shared_ptr<const AdventureType> type, std::shared_ptr<AdventureSave> save);

    // "Chapter-Num", as the screens and tips name the stage.
    std::string StageNumber() const;
};
