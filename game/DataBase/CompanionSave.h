#pragma once

#include <cstdint>
#include <vector>

#include "DataBase/SkillSave.h"
#include "DataBase/UpgradePrice.h"

struct CompanionSave {
    std::int32_t ID = 0;
    std::int32_t Level = 0;
    // 0 is not in the party, 1..3 the party slot.
    std::int32_t index = 0;
    // Only the ids matter: the companion uses the hero's skills of these ids.
    std::vector<SkillSave> skillSave_List;
    UpgradePrice totalUpgradePrice;

    CompanionSave() { skillSave_List.reserve(3); }
};
