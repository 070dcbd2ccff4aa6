/*
 * Converts appearance kinds to their spelling and back through one table in which a name's
 * position is the enumerator's value.
 */
#include "Static/AppearanceEnum.h"

#include <array>
#include <string_view>

#include "Static/ContentError.h"

namespace {

// Must keep the enum's order: "Staff" sits at position 10 because Staff is 10. A swapped pair
// would change both directions without an error.
constexpr std::array<std::string_view, appearanceEnumCount> names = {
    "Helmet",  "Armor",   "Vest",  "Pauldrons", "Gloves",  "Belt",      "Boots", "Shield",
    "Melee1H", "Melee2H", "Staff", "Bow",       "Cape",    "Hair",      "Beard", "Eyebrows",
    "Eyes",    "Ears",    "Mouth", "Mask",      "Glasses", "Melee1H_2", "None"};

}  // namespace

std::string AppearanceEnumName(AppearanceEnum kind) {
    const auto index = static_cast<std::int32_t>(kind);
    if (index < 0 || index >= appearanceEnumCount) {
        return "";
    }
    return std::string(names[static_cast<std::size_t>(index)]);
}

// A linear search, whose index is cast straight back to the kind; the spelling "None" is found
// here too.
AppearanceEnum ParseAppearanceEnum(const std::string& text) {
    if (text.empty()) {
        return AppearanceEnum::None;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) {
            return static_cast<AppearanceEnum>(i);
        }
    }
    throw ContentError("\"" + text + "\" is not an appearance kind");
}
