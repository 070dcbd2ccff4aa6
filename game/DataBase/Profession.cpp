/*
 * Derives a profession's attributes and upgrade prices from its row and its saved level. The
 * constructor parses the gain per level first, because AttributeUpdate multiplies it by the level,
 * and then parses the prices. After a change of the saved level, AttributeUpdate has to be called
 * again to bring the totals up to date.
 */
#include "DataBase/Profession.h"

#include <stdexcept>
#include <utility>

#include "DataBase/TextSyntax.h"
#include "Static/ContentError.h"

namespace {

// The percentage kinds are left out: a profession adds plain amounts only.
constexpr AttributeType levelledKinds[] = {AttributeType::attack,   AttributeType::defence,
                                           AttributeType::hp,       AttributeType::hit,
                                           AttributeType::dodge,    AttributeType::energySpeed,
                                           AttributeType::critical, AttributeType::criticalDamage};

}  // namespace

Profession::Profession(std::shared_ptr<const ProfessionType> type,
                       std::shared_ptr<ProfessionSave> save,
                       const platform::Ref<const ItemContext>& items)
    : professionType(std::move(type)), professionSave(std::move(save)) {
    // Checked before the first use of either pointer in the body.
    if (!professionType || !professionSave) {
        throw std::invalid_argument("a profession needs its row and its save");
    }
    // Only sets room aside; the list is still empty afterwards.
    skillList.reserve(3);
    const std::string row = std::to_string(professionType->ID);
    try {
        upgradeAttribute_List = TextSyntax::ParseUpgrade(professionType->Upgrade, false);
    } catch (const ContentError& error) {
        throw error.At("ProfessionDB", row, "Upgrade");
    }
    AttributeUpdate();
    try {
        upgradePrice_List = UpgradePrice::ParseLevels(professionType->UpgradePrice, items);
    } catch (const ContentError& error) {
        // The error gets its row and column here, since the parser sees only the text.
        throw error.At("ProfessionDB", row, "UpgradePrice");
    }
}

void Profession::AttributeUpdate() {
    // The totals are rebuilt from a cleared list, so repeated calls do not add up.
    attribute_List = {};
    const auto level = static_cast<float>(professionSave->Level);
    for (const AttributeType kind : levelledKinds) {
        // A gain of 5 per level gives 20 at level 4 and nothing at level 0.
        At(attribute_List, kind) = At(upgradeAttribute_List, kind) * level;
    }
}
