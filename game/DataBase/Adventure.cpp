/*
 * Joins a stage's row with its save and throws when either is null, so StageNumber can read the
 * row unchecked.
 */
#include "DataBase/Adventure.h"

#include <stdexcept>
#include <utility>

Adventure::Adventure(std::shared_ptr<const AdventureType> type, std::shared_ptr<AdventureSave> save)
    : adventureType(std::move(type)), adventureSave(std::move(save)) {
    if (!adventureType || !adventureSave) {
        throw std::invalid_argument("a stage needs its row and its save");
    }
}

std::string Adventure::StageNumber() const {
    // Chapter 2 with Num 5 gives "2-5".
    return std::to_string(adventureType->Chapter) + "-" + std::to_string(adventureType->Num);
}
