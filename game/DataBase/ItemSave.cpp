/*
 * Fills a saved record for a new stack or piece from a model record. Identity, level and flags are
 * copied, while the attributes of equipment are generated: the main ones follow from kind and
 * level, the others are drawn at random, so two calls with the same model can differ. The lengths
 * of this record's own arrays decide how many attributes are written.
 */
#include "DataBase/ItemSave.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "Static/AppearanceEnum.h"
#include "Static/Settings.h"
#include "platform/core/Random.h"

namespace {

// The pair goes into slots 0 and 1 of the main arrays, in this order.
struct MainAttributes {
    AttributeType first;
    float firstValue;
    AttributeType second;
    float secondValue;
};

// The two attributes fixed by a piece's kind; none for kinds that carry no main attributes.
std::optional<MainAttributes> MainAttributesOf(AppearanceEnum kind, float level) {
    const float hpValue = level * Settings::hpMax + Settings::hpBase;
    // At level 5 this is 50 plus Settings::valueBase.
    const float value = level * 10.0f + Settings::valueBase;
    switch (kind) {
        case AppearanceEnum::Helmet:
        case AppearanceEnum::Armor:
            return MainAttributes{AttributeType::hp, hpValue, AttributeType::defence, value};
        case AppearanceEnum::Gloves:
            return MainAttributes{AttributeType::hp, hpValue, AttributeType::hit, value};
        case AppearanceEnum::Boots:
            return MainAttributes{AttributeType::hp, hpValue, AttributeType::dodge, value};
        case AppearanceEnum::Shield:
            // The second attribute is a fixed 10 and does not grow with the level.
            return MainAttributes{AttributeType::defence, value, AttributeType::defence_per, 10};
        case AppearanceEnum::Melee1H:
            return MainAttributes{AttributeType::attack, value, AttributeType::attack_per, 10};
        case AppearanceEnum::Melee2H:
        case AppearanceEnum::Staff:
        case AppearanceEnum::Bow:
            // Both amounts are double those of Melee1H: at level 3 the attack is twice (30 plus
            // Settings::valueBase), and the percentage is 20 instead of 10.
            return MainAttributes{AttributeType::attack, value * 2, AttributeType::attack_per, 20};
        default:
            return std::nullopt;
    }
}

// Gives the bound for one roll before any two-handed factor. Plain amounts scale with the level
// and are 0 at level 0; percentages and critical kinds have a fixed bound.
float RollMax(AttributeType type, float level) {
    switch (type) {
        case AttributeType::attack:
            return level * Settings::attackMax;
        case AttributeType::defence:
            return level * Settings::defenceMax;
        case AttributeType::hit:
            return level * Settings::hitMax;
        case AttributeType::dodge:
            return level * Settings::dodgeMax;
        case AttributeType::hp:
            return level * Settings::hpMax;
        case AttributeType::attack_per:
            return Settings::attack_perMax;
        case AttributeType::defence_per:
            return Settings::defence_perMax;
        case AttributeType::hp_per:
            return Settings::hp_perMax;
        case AttributeType::criticalDamage:
            return Settings::criticalDamageMax;
        case AttributeType::critical:
            return Settings::criticalMax;
        default:
            return Settings::energySpeedMax;
    }
}

void SetAt(std::vector<AttributeType>& types, std::vector<float>& values, std::size_t i,
           AttributeType type, float value) {
    // Saved arrays can be shorter than expected or differ in length. A slot missing from either
    // one is skipped, so a type is never written without its value.
    if (i < types.size() && i < values.size()) {
        types[i] = type;
        values[i] = value;
    }
}

}  // namespace

// The attribute arrays are not parameters: they start with the lengths of their default
// initializers, four and two, filled with zeros.
ItemSave::ItemSave(std::int32_t ID, std::int32_t Count, std::int32_t Level, bool isEquiped,
                   bool isNew)
    : ID(ID), Count(Count), Level(Level), isEquiped(isEquiped), isNew(isNew) {}

void ItemSave::SetItemSave(const ItemSave& save, std::int32_t SaveCount, bool isEquipment,
                           const std::string& appearanceType) {
    ID = save.ID;
    Level = save.Level;
    isEquiped = save.isEquiped;
    isNew = save.isNew;
    Count = SaveCount;
    // A stack has no attributes to generate, so its arrays stay as they were.
    if (!isEquipment) {
        return;
    }
    // The fields above are already overwritten when this throws, so after a ContentError the
    // record is partly changed.
    const AppearanceEnum kind = ParseAppearanceEnum(appearanceType);
    const auto level = static_cast<float>(Level);
    // For a kind without main attributes the two main slots keep their earlier contents.
    if (const auto main = MainAttributesOf(kind, level)) {
        SetAt(MainAttributeTypes, MainAttributeValues, 0, main->first, main->firstValue);
        SetAt(MainAttributeTypes, MainAttributeValues, 1, main->second, main->secondValue);
    }

    // energySpeed is never rolled: the pool holds the ten kinds before it.
    std::array<AttributeType, 10> pool{};
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // Relies on the rolled kinds having the enum values 0 to 9, so reordering AttributeType
        // would change what can be rolled.
        pool[i] = static_cast<AttributeType>(i);
    }
    // With the default arrays this is 4. The cap at the pool size keeps pool[i] in range for
    // longer saved arrays.
    const std::size_t rolls = std::min(AttributeType_Arr.size(), pool.size());
    for (std::size_t i = 0; i < rolls; ++i) {
        // Swapping only reorders the pool, so its entries stay distinct and no piece gets the same
        // rolled kind twice.
        std::swap(pool[i], pool[static_cast<std::size_t>(platform::Random::Range(0, 10))]);
    }
    const float factor = IsTwoHanded(kind) ? 2.0f : 1.0f;
    for (std::size_t i = 0; i < rolls; ++i) {
        const float max = RollMax(pool[i], level);
        // A level-0 piece has max 0: the range is taken between the two ends whatever their order.
        const float value = platform::Random::Range(std::min(1.0f, max), std::max(1.0f, max));
        // The factor is applied after the roll: 7.5 is stored as 15 on a two-handed piece, which
        // can thus exceed the bound from RollMax.
        SetAt(AttributeType_Arr, AttributeValue_Arr, i, pool[i], value * factor);
    }
}
