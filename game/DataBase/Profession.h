#pragma once

#include <memory>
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
    // The screen slot showing it; not owned, null when none.
    ProfessionSlot* professionSlot = nullptr;

    // The save's level must already lie within 0..MaxLevel. Throws ContentError for a malformed
    // Upgrade or UpgradePrice.
    Profession(std::shared_ptr<const ProfessionType> type, std::shared_ptr<ProfessionSave> save);

    void AttributeUpdate();
};
