/*
 * Builds a profession from its database row and its save. The attributes added per level and the
 * price levels are read from the row once, while the current attributes are derived from them and
 * the saved level.
 */
#include "DataBase/Profession.h"

#include <stdexcept>
#include <utility>

#include "DataBase/LevelUpRules.h"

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
    // The members are tested because the parameters were already moved from; the row is
    // dereferenced below.
    if (!professionType || !professionSave) {
        throw std::invalid_argument("a profession needs its row and its save");
    }
    skillList.reserve(3);
    auto rules = LevelUpRules::Read("ProfessionDB", *professionType, false, items);
    upgradeAttribute_List = rules.upgradeAttributes;
    upgradePrice_List = std::move(rules.upgradePrices);
    // Runs last because it multiplies the per-level attributes stored just above.
    AttributeUpdate();
}

// Must run again whenever professionSave->Level changes. It recomputes from zero instead of
// adding, so repeated calls don't accumulate: 2 attack per level at level 5 gives 10, and level 0
// gives nothing.
void Profession::AttributeUpdate() {
    attribute_List = {};
    const auto level = static_cast<float>(professionSave->Level);
    for (const AttributeType kind : levelledKinds) {
        At(attribute_List, kind) = At(upgradeAttribute_List, kind) * level;
    }
}
