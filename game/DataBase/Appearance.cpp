/*
 * Joins a cosmetic part's row with its save, refusing null for either, and defines the order of
 * parts.
 */
#include "DataBase/Appearance.h"

#include <stdexcept>
#include <utility>

Appearance::Appearance(std::shared_ptr<const AppearanceType> type,
                       std::shared_ptr<AppearanceSave> save)
    : appearanceType(std::move(type)), appearanceSave(std::move(save)) {
    if (!appearanceType || !appearanceSave) {
        throw std::invalid_argument("an appearance part needs its row and its save");
    }
}

int Appearance::CompareTo(const Appearance& other) const {
    // The lock state decides before the ID: an unlocked 102000009 comes before a locked 102000001.
    // 0 needs both to be equal.
    if (appearanceSave->isUnlock != other.appearanceSave->isUnlock) {
        return appearanceSave->isUnlock ? -1 : 1;
    }
    if (appearanceType->ID != other.appearanceType->ID) {
        return appearanceType->ID < other.appearanceType->ID ? -1 : 1;
    }
    return 0;
}
