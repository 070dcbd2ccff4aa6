#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "DataBase/ProfessionSave.h"
#include "DataBase/ProfessionType.h"
#include "DataBase/SpriteRef.h"
#include "DataBase/UpgradePrice.h"
#include "Static/AttributeType.h"

class ProfessionSlot;
class Skill;

class Profession {
public:
    std::shared_ptr<const ProfessionType> professionType;
    std::shared_ptr<ProfessionSave> professionSave;
    SpriteRef icon;
    std::vector<std::shared_ptr<Skill>> skillList;
    // What the profession adds to the hero at its current level.
    AttributeVector attribute_List{};
    AttributeVector upgradeAttribute_List{};
    std::vector<UpgradePrice> upgradePrice_List;
    // The saved level when the content's MaxLevel lowered it for play (see KeepLevelAboveMax).
    std::optional<std::int32_t> keptLevel;
    // The screen slot showing it; empty when none or when the slot is gone.
    platform::Ref<ProfessionSlot> professionSlot;

    // The save's level must already lie within 0..MaxLevel. Item costs are built through
    // `items`. Throws ContentError for a malformed Upgrade or UpgradePrice.
    Profession(std::shared_ptr<const ProfessionType> type, std::shared_ptr<ProfessionSave> save,
               const platform::Ref<const ItemContext>& items);

    void AttributeUpdate();
};
