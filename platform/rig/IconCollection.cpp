/*
 * Keeps slot pictures in the order they were added and finds them by exact name plus pieces of
 * text in the id and path. The lookups by kind only build a marker and go through Find. The first
 * match wins, so the order of adding settles duplicates. Returned pointers lead into the vector
 * and hold only until the next Add or Clear.
 */
#include "platform/rig/IconCollection.h"

#include <algorithm>
#include <utility>

namespace platform {

void IconCollection::Add(IconEntry entry) {
    entries_.push_back(std::move(entry));
}

void IconCollection::Clear() {
    entries_.clear();
}

const IconEntry* IconCollection::Find(std::string_view name, std::string_view idPart,
                                      std::string_view pathPart) const {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const IconEntry& entry) {
        return entry.name == name && entry.id.find(idPart) != std::string::npos &&
               entry.path.find(pathPart) != std::string::npos;
    });
    return found == entries_.end() ? nullptr : &*found;
}

// Unlike Find, this looks at the name alone, so the entry needs no marker or icon path.
const IconEntry* IconCollection::FindNone() const {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [](const IconEntry& entry) { return entry.name == kNoneName; });
    return found == entries_.end() ? nullptr : &*found;
}

const IconEntry* IconCollection::FindPart(std::string_view name, std::string_view marker) const {
    return name == kNoneName ? FindNone() : Find(name, marker);
}

const IconEntry* IconCollection::FindArmorPiece(std::string_view setName,
                                                std::string_view pieceKind) const {
    return Find(setName, KindMarker(pieceKind));
}

const IconEntry* IconCollection::FindEquipment(std::string_view name,
                                               std::string_view equipmentKind) const {
    return Find(name, EquipmentMarker(equipmentKind));
}

std::string IconCollection::EquipmentMarker(std::string_view equipmentKind) {
    if (equipmentKind == "Melee1H" || equipmentKind == "Staff") {
        return ".MeleeWeapon1H.";
    }
    if (equipmentKind == "Melee2H") {
        return ".MeleeWeapon2H.";
    }
    return KindMarker(equipmentKind);
}

// The dots on both sides keep a kind from matching part of a longer one: ".Vest." isn't found in
// ".Vest2.".
std::string IconCollection::KindMarker(std::string_view kind) {
    return "." + std::string(kind) + ".";
}

}  // namespace platform
