#pragma once

#include <cstdint>

class BattleUnit;

// A buff's state on one unit; it lives only during a battle.
struct BuffSave {
    std::int32_t Count = 0;
    std::int32_t Time = 0;  // seconds
    // The unit carrying the buff; not owned.
    BattleUnit* Owner = nullptr;
};
