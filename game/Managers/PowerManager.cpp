/*
 * Keeps the player's currencies and condenses all attributes into one power number. StartStep
 * copies the currencies from the save record; AddCount and DecreaseCount change them, and the
 * price methods build on those two. AttributeUpdate rebuilds the attribute totals from the base
 * values, the worn pieces and the professions, then values them and adds the companions.
 * Companions are valued against the player's totals, so the totals must be finished first. Changes
 * are announced through OnPowerManagerChanged.
 */
#include "Managers/PowerManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Character/CharacterEquipmet.h"
#include "Companion/CompanionManager.h"
#include "DataBase/Companion.h"
#include "Managers/GameManager.h"
#include "Managers/RemindManager.h"
#include "Skill/SkillManager.h"
#include "Static/CountNames.h"
#include "Static/NumberText.h"
#include "Static/Saturating.h"

namespace {

float Of(const AttributeVector& totals, AttributeType type) {
    return At(totals, type);
}

// The worth in 32-bit floats, as every shown power is computed.
float Worth(AttributeType type, float value, const AttributeVector& totals) {
    // Percentages are worth their share of a total: attack_per 20 with an attack total of 500
    // gives 20 / 100 * 500 = 100. Critical, critical damage and energy speed are measured against
    // attack as well. Ten hp count as one, so hp_per 20 with 1000 hp gives 200 / 10 = 20. Kinds
    // not listed add nothing.
    switch (type) {
        case AttributeType::attack:
        case AttributeType::defence:
        case AttributeType::hit:
        case AttributeType::dodge:
            return value;
        case AttributeType::attack_per:
        case AttributeType::critical:
        case AttributeType::criticalDamage:
        case AttributeType::energySpeed:
            return value / 100.0f * Of(totals, AttributeType::attack);
        case AttributeType::defence_per:
            return value / 100.0f * Of(totals, AttributeType::defence);
        case AttributeType::hp:
            return value / 10.0f;
        case AttributeType::hp_per:
            return value / 100.0f * Of(totals, AttributeType::hp) / 10.0f;
        default:
            return 0;
    }
}

// Price slots are 0 for profession experience, 1 for skill experience and 2 for coin. A slot the
// array lacks reads as 0, so a short or empty price costs nothing there.
std::int64_t AmountAt(const UpgradePrice& price, std::size_t k) {
    return k < price.countPrice.size() ? price.countPrice[k] : 0;
}

void AddAll(AttributeVector& totals, const std::vector<AttributeType>& types,
            const std::vector<float>& values) {
    // Saved arrays keep whatever lengths they were saved with.
    const std::size_t count = std::min(types.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(types[i]);
        // One check covers both ends: a negative kind would turn into a huge index and be skipped
        // like one past the end.
        if (index < totals.size()) {
            totals[index] += values[i];
        }
    }
}

}  // namespace

void PowerManager::StartStep() {
    // GameManager's Start must have run before this, since it fills globalData; earlier, the
    // record would still be a new one.
    const J_Data& record = GameManager::instance->globalData;
    coin = record.coin;
    gem = record.gem;
    energy = record.energy;
    professionExp = record.professionExp;
    skillExp = record.skillExp;
    // Only the base values for now; worn pieces and professions come in with the first
    // AttributeUpdate.
    attribute_List = baseAttributes;
    totalLevel = 0;
    if (const auto skills = SkillManager::instance) {
        for (const auto& profession : skills->profession_List) {
            totalLevel = SaturatingAdd(totalLevel, profession->professionSave->Level);
        }
    }
}

// Adding and spending share this lookup. Total level and power answer null because they are
// computed from other state, so AddCount and DecreaseCount cannot change them.
std::int64_t* PowerManager::Counter(CountType countType) {
    switch (countType) {
        case CountType::professionExp:
            return &professionExp;
        case CountType::skillExp:
            return &skillExp;
        case CountType::coin:
            return &coin;
        case CountType::gem:
            return &gem;
        case CountType::energy:
            return &energy;
        default:
            return nullptr;
    }
}

SpriteRef PowerManager::IconOf(CountType countType) const {
    switch (countType) {
        case CountType::professionExp:
            return professionExp_Icon;
        case CountType::skillExp:
            return skillExp_Icon;
        case CountType::coin:
            return coin_Icon;
        default:
            return gem_Icon;
    }
}

std::int64_t PowerManager::GetCount(CountType countType) const {
    switch (countType) {
        case CountType::professionExp:
            return professionExp;
        case CountType::skillExp:
            return skillExp;
        case CountType::coin:
            return coin;
        case CountType::gem:
            return gem;
        case CountType::energy:
            return energy;
        case CountType::totalLevel:
            return totalLevel;
        case CountType::power:
            return power;
        default:
            return 0;
    }
}

// Zero and negative amounts are ignored, so this cannot be used to spend. Energy is added without
// a tip.
void PowerManager::AddCount(CountType countType, std::int64_t count) {
    if (count <= 0) {
        return;
    }
    if (std::int64_t* counter = Counter(countType)) {
        *counter = SaturatingAdd(*counter, count);
        const auto remind = RemindManager::instance;
        if (countType != CountType::energy && remind) {
            remind->GetItemTipShow(IconOf(countType), count, false);
        }
    }
    OnPowerManagerChanged.Raise();
}

void PowerManager::DecreaseCount(CountType countType, std::int64_t count) {
    if (count <= 0) {
        return;
    }
    // Spends all or nothing: with 50 held, a request for 80 leaves 50. The caller is not told, so
    // whoever needs to know has to ask CanPay first.
    if (std::int64_t* counter = Counter(countType); counter && *counter >= count) {
        *counter -= count;
    }
    OnPowerManagerChanged.Raise();
}

bool PowerManager::CanPay(const UpgradePrice& cost) const {
    return professionExp >= AmountAt(cost, 0) && skillExp >= AmountAt(cost, 1) &&
           coin >= AmountAt(cost, 2);
}

std::optional<std::string> PowerManager::Shortfall(const UpgradePrice& cost) const {
    // Each currency short: its name and how much is missing.
    std::vector<std::pair<std::string, std::string>> lacking;
    for (const CountType kind : {CountType::professionExp, CountType::skillExp, CountType::coin}) {
        // The enumerator's number serves as the price slot, which works only while these three
        // kinds are numbered in slot order. Renumbering CountType would break this, while CanPay
        // and Pay name their slots directly.
        const std::int64_t needed = AmountAt(cost, static_cast<std::size_t>(kind));
        if (const std::int64_t held = GetCount(kind); held < needed) {
            lacking.emplace_back(CountNames::Name(kind), NumToNumAndChinese(needed - held));
        }
    }
    if (lacking.empty()) {
        return std::nullopt;
    }
    if (lacking.size() == 1) {
        return lacking[0].first + "不足，还差" + lacking[0].second;
    }
    // Every one is named, so that gathering the first does not meet the next refusal.
    std::string told = "还差";
    // The separator goes before each entry but the first, so two shortages read as name, amount,
    // separator, name, amount.
    for (std::size_t index = 0; index < lacking.size(); ++index) {
        told += (index > 0 ? "、" : "") + lacking[index].first + lacking[index].second;
    }
    return told;
}

// Call only after CanPay has agreed: DecreaseCount skips a currency that falls short, yet
// paidTotal still grows by the full cost. That total is what Refund pays back from.
void PowerManager::Pay(const UpgradePrice& cost, UpgradePrice& paidTotal) {
    DecreaseCount(CountType::professionExp, AmountAt(cost, 0));
    DecreaseCount(CountType::skillExp, AmountAt(cost, 1));
    DecreaseCount(CountType::coin, AmountAt(cost, 2));
    // A saved total may have lost entries; it holds the three currencies again.
    paidTotal.countPrice.resize(std::max<std::size_t>(paidTotal.countPrice.size(), 3));
    for (std::size_t k = 0; k < 3; ++k) {
        paidTotal.countPrice[k] = SaturatingAdd(paidTotal.countPrice[k], AmountAt(cost, k));
    }
}

// Gives back profession experience and coin, but not the skill experience in slot 1. The total is
// left unchanged, so the caller has to clear it; a second call would pay again.
void PowerManager::Refund(const UpgradePrice& paidTotal) {
    AddCount(CountType::professionExp, AmountAt(paidTotal, 0));
    AddCount(CountType::coin, AmountAt(paidTotal, 2));
}

void PowerManager::AttributeUpdate(bool needTipShow) {
    const std::int64_t oldPower = power;
    // Starting over from the base keeps repeated calls from adding the same pieces and professions
    // twice.
    attribute_List = baseAttributes;
    SumWornPieces();
    SumProfessions();
    // Both terms read attribute_List, PartyPower through PowerValueCal, so this has to follow the
    // two sums above.
    power = SaturatingAdd(PowerOf(attribute_List), PartyPower());
    if (needTipShow) {
        if (const auto remind = RemindManager::instance) {
            remind->TipShow(std::to_string(power), true, power >= oldPower);
        }
    }
    OnPowerManagerChanged.Raise();
}

void PowerManager::SumWornPieces() {
    if (!characterEquipmet) {
        return;
    }
    for (const auto& piece : characterEquipmet->equipmeints) {
        if (piece && piece->itemSave) {
            AddAll(attribute_List, piece->itemSave->MainAttributeTypes,
                   piece->itemSave->MainAttributeValues);
            AddAll(attribute_List, piece->itemSave->AttributeType_Arr,
                   piece->itemSave->AttributeValue_Arr);
        }
    }
}

void PowerManager::SumProfessions() {
    // Reset before the check below, so that without a SkillManager the level ends at 0 instead of
    // keeping an old count.
    totalLevel = 0;
    const auto skills = SkillManager::instance;
    if (!skills) {
        return;
    }
    for (const auto& profession : skills->profession_List) {
        if (profession->professionSave->Level <= 0) {
            continue;
        }
        for (std::size_t kind = 0; kind < attribute_List.size(); ++kind) {
            attribute_List[kind] += profession->attribute_List[kind];
        }
        totalLevel = SaturatingAdd(totalLevel, profession->professionSave->Level);
    }
}

std::int64_t PowerManager::PartyPower() const {
    std::int64_t partyPower = 0;
    const auto companions = CompanionManager::instance;
    if (!companions) {
        return 0;
    }
    for (const auto& companion : companions->companionArr) {
        if (companion) {
            partyPower = SaturatingAdd(partyPower, CompanionPower(*companion));
        }
    }
    return partyPower;
}

std::int64_t PowerManager::CompanionPower(const Companion& companion) const {
    std::int64_t worth = 0;
    for (std::size_t kind = 0; kind < companion.attribute_List.size(); ++kind) {
        const float value = companion.attribute_List[kind];
        // A negative attribute is left out and does not lower the companion's worth.
        if (value > 0) {
            worth = SaturatingAdd(worth, PowerValueCal(static_cast<AttributeType>(kind), value));
        }
    }
    return worth;
}

// The totals are both the values and the base for percentages: attack 500 counts 500, and
// attack_per 20 beside it adds 100. Each kind becomes an integer before it is added, so the result
// can differ slightly from converting the whole sum once.
std::int64_t PowerManager::PowerOf(const AttributeVector& totals) {
    std::int64_t worth = 0;
    for (std::size_t kind = 0; kind < totals.size(); ++kind) {
        worth = SaturatingAdd(worth, SaturatingCast<std::int64_t>(Worth(
                                         static_cast<AttributeType>(kind), totals[kind], totals)));
    }
    return worth;
}

// Measured against the player's current totals, so the same percentage is worth more as attack,
// defence or hp grows, and nothing while the matching total is 0.
std::int64_t PowerManager::PowerValueCal(AttributeType type, float value) const {
    return SaturatingCast<std::int64_t>(Worth(type, value, attribute_List));
}

std::string PowerManager::NumToNumAndChinese(std::int64_t num) {
    return NumberText::NumToNumAndChinese(num);
}
