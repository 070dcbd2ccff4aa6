#pragma once

#include <cstdint>
#include <string>

// Kind of a cosmetic part and of the slot an equipment piece occupies.
enum class AppearanceEnum : std::int32_t {
    Helmet = 0,
    Armor = 1,
    Vest = 2,
    Pauldrons = 3,
    Gloves = 4,
    Belt = 5,
    Boots = 6,
    Shield = 7,
    Melee1H = 8,
    Melee2H = 9,
    Staff = 10,
    Bow = 11,
    Cape = 12,
    Hair = 13,
    Beard = 14,
    Eyebrows = 15,
    Eyes = 16,
    Ears = 17,
    Mouth = 18,
    Mask = 19,
    Glasses = 20,
    Melee1H_2 = 21,
    None = 22,
};

inline constexpr int appearanceEnumCount = static_cast<int>(AppearanceEnum::None) + 1;

// A weapon held in both hands: it takes the off hand too and counts double.
constexpr bool IsTwoHanded(AppearanceEnum kind) {
    return kind == AppearanceEnum::Melee2H || kind == AppearanceEnum::Staff ||
           kind == AppearanceEnum::Bow;
}

// The enumerator's spelling; "" for a number that is not a kind.
std::string AppearanceEnumName(AppearanceEnum kind);
// Exact, case-sensitive lookup; "" stands for None. Throws ContentError for any other text.
AppearanceEnum ParseAppearanceEnum(const std::string& text);
