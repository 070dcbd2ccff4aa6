/*
 * Turns a companion's database row and save into its fighting numbers and upgrade prices: the
 * constructor takes growth and prices from LevelUpRules, and AttributeUpdate then works out base
 * plus growth times the saved level.
 */
#include "DataBase/Companion.h"

#include <stdexcept>
#include <utility>

#include "DataBase/LevelUpRules.h"

namespace {

struct BaseValue {
    AttributeType kind;
    float base;
};

// A level-0 companion fights with exactly these; percentage kinds are never computed.
constexpr BaseValue baseValues[] = {
    {AttributeType::attack, 100}, {AttributeType::defence, 100},
    {AttributeType::hp, 1000},    {AttributeType::hit, 100},
    {AttributeType::dodge, 100},  {AttributeType::energySpeed, 100},
    {AttributeType::critical, 5}, {AttributeType::criticalDamage, 10}};

}  // namespace

Companion::Companion(std::shared_ptr<const CompanionType> type, std::shared_ptr<CompanionSave> save,
                     const platform::Ref<const ItemContext>& items)
    : companionType(std::move(type)), companionSave(std::move(save)) {
    if (!companionType || !companionSave) {
        throw std::invalid_argument("a companion needs its row and its save");
    }
    skill_List.reserve(3);
    auto rules = LevelUpRules::Read("CompanionDB", *companionType, true, items);
    upgradeAttribute_List = rules.upgradeAttributes;
    upgradePrice_List = std::move(rules.upgradePrices);
    AttributeUpdate();
}

// Reads the level afresh from the shared save, so it must run again after that level changes.
void Companion::AttributeUpdate() {
    attribute_List = {};
    const auto level = static_cast<float>(companionSave->Level);
    for (const BaseValue& value : baseValues) {
        // An attack growth of 12 gives 12 * 5 + 100 = 160 at level 5.
        At(attribute_List, value.kind) = At(upgradeAttribute_List, value.kind) * level + value.base;
    }
}
