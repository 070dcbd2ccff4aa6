#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "DataBase/CompanionSave.h"
#include "DataBase/CompanionType.h"
#include "DataBase/UpgradePrice.h"
#include "Static/AttributeType.h"

class CompanionSlot;
class Skill;

class Companion {
public:
    std::shared_ptr<const CompanionType> companionType;
    std::shared_ptr<CompanionSave> companionSave;
    // The hero's skills of the ids in the save, shared; an entry is null for an unknown id.
    std::vector<std::shared_ptr<Skill>> skill_List;
    // The companion's own fighting numbers at its current level.
    AttributeVector attribute_List{};
    AttributeVector upgradeAttribute_List{};
    std::vector<UpgradePrice> upgradePrice_List;
    // The saved level when the content's MaxLevel lowered it for play (see KeepLevelAboveMax).
    std::optional<std::int32_t> keptLevel;
    // The list slot showing it; empty when none or when the slot is gone.
    platform::Ref<CompanionSlot> companionSlot;

    // Item costs are built through `items`. Throws ContentError for a malformed Upgrade or
    // UpgradePrice.
    Companion(std::shared_ptr<const CompanionType> type, std::shared_ptr<CompanionSave> save,
              const platform::Ref<const ItemContext>& items);

    void AttributeUpdate();
};
