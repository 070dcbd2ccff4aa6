/*
 * The saved state of a cosmetic part, locked and unequipped at first.
 */
#pragma once

#include <cstdint>

struct AppearanceSave {
    std::int32_t ID = 0;
    bool isUnlock = false;
    bool isEquiped = false;
};
