#pragma once

#include <cstdint>

#include "platform/core/Object.h"

class BattleUnit;

// A buff's state on one unit; it lives only during a battle.
struct BuffSave {
    std::int32_t Count = 0;
    std::int32_t Time = 0;  // seconds
    // The unit carrying the buff; empty once that unit is gone.
    platform::Ref<BattleUnit> Owner;
};
