#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Bag/Appearance/ColorCha.h"
#include "DataBase/AdventureSave.h"
#include "DataBase/AppearanceSave.h"
#include "DataBase/CompanionSave.h"
#include "DataBase/ItemSave.h"
#include "DataBase/ProfessionSave.h"
#include "DataBase/ShopSave.h"
#include "DataBase/SkillSave.h"

// The whole player state as the save keeps it; the fields are written in this order. Lists
// and equipEnhance are shared with their owners, so copying a record shares them too.
struct J_Data {
    using EquipEnhance = std::array<std::int32_t, 6>;
    using DropCounts = std::array<std::int32_t, 6>;

    std::shared_ptr<EquipEnhance> equipEnhance = std::make_shared<EquipEnhance>();
    std::int32_t guaJiAdventureID = 0;
    std::string lastSaveTime;
    std::string lastGainTime;
    std::int32_t adCount = 6;
    std::int64_t coin = 0;
    std::int64_t gem = 0;
    std::int64_t energy = 0;
    std::int64_t professionExp = 0;
    std::int64_t skillExp = 0;
    // Element 0 is the hero's look; a record always has it.
    std::vector<ColorCha> colorCha = std::vector<ColorCha>(1);
    std::vector<std::shared_ptr<CompanionSave>> companionSave_List;
    std::vector<std::shared_ptr<ItemSave>> itemSave_List;
    std::vector<std::shared_ptr<AdventureSave>> adventureSave_List;
    std::vector<std::shared_ptr<AppearanceSave>> appearanceSave_List;
    std::vector<std::shared_ptr<ProfessionSave>> professionSave_List;
    std::vector<std::shared_ptr<SkillSave>> skillSave_List;
    std::vector<std::shared_ptr<ShopSave>> shopSave_List;
    // By equipment place, the idle stage's pieces since the last upgrade for it
    // (Bag/DropGuarantee.h).
    DropCounts dropsWithoutUpgrade{};
    // The step of the new player's guide the player is on; past its last, it is done.
    std::int32_t guideStep = 0;
};
