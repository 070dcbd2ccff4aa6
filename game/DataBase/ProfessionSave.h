#pragma once

#include <cstdint>

#include "DataBase/UpgradePrice.h"

struct ProfessionSave {
    std::int32_t ID = 0;
    std::int32_t Level = 0;
    // What was paid since the last reset.
    UpgradePrice totalUpgradePrice;
};
