#pragma once

namespace platform {

// What the character carries. Firearm1H is what the game gives staffs; its value is fixed
// because companion looks name it by number.
enum class WeaponType {
    Melee1H = 0,
    Melee2H = 1,
    MeleePaired = 2,
    Bow = 3,
    Firearm1H = 4,
};

}  // namespace platform
