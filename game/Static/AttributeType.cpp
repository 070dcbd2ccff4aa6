/*
 * Turns an attribute kind into its database spelling, its on-screen label or its one-line hint,
 * and tells percentages from amounts. The enum's value is the index into three parallel tables, so
 * a new kind needs an entry at the same position in each. The array sizes reject an extra entry,
 * but a forgotten one compiles and reads as empty text.
 */
#include "Static/AttributeType.h"

#include <string_view>

namespace {

constexpr std::array<std::string_view, attributeCount> names = {
    "attack",   "attack_per",     "defence", "defence_per", "hp",         "hp_per",
    "critical", "criticalDamage", "hit",     "dodge",       "energySpeed"};

// An amount and its percent kind share a label, so the label alone does not identify the kind.
constexpr std::array<std::string_view, attributeCount> displayNames = {
    "攻击力", "攻击力",   "防御力", "防御力", "生命值",  "生命值",
    "暴击率", "暴击伤害", "命中",   "闪避",   "能量回复"};

constexpr std::array<std::string_view, attributeCount> hints = {
    "攻击力：每次攻击的伤害随之提高", "攻击力加成：攻击力按此百分比提高",
    "防御力：受到的伤害随之减少",     "防御力加成：防御力按此百分比提高",
    "生命值：生命值归零即倒下",       "生命值加成：生命值按此百分比提高",
    "暴击率：攻击成为暴击的几率",     "暴击伤害：暴击时多造成的伤害百分比",
    "命中：越高，攻击越不容易被闪避", "闪避：越高，越容易躲开攻击",
    "能量回复：战斗中每秒积攒的能量"};

// Both -1 and totalNum (11) fail here, which keeps the lookups below inside their tables.
bool IsKind(std::int32_t index) {
    return index >= 0 && index < attributeCount;
}

}  // namespace

std::string AttributeTypeName(AttributeType type) {
    const auto index = static_cast<std::int32_t>(type);
    return IsKind(index) ? std::string(names[static_cast<std::size_t>(index)]) : "";
}

std::string AttributeDisplayName(AttributeType type) {
    const auto index = static_cast<std::int32_t>(type);
    return IsKind(index) ? std::string(displayNames[static_cast<std::size_t>(index)]) : "未知";
}

std::string AttributeHint(AttributeType type) {
    const auto index = static_cast<std::int32_t>(type);
    return IsKind(index) ? std::string(hints[static_cast<std::size_t>(index)]) : "";
}

bool IsPercentAttribute(AttributeType type) {
    switch (type) {
        case AttributeType::attack_per:
        case AttributeType::defence_per:
        case AttributeType::hp_per:
        case AttributeType::critical:
        case AttributeType::criticalDamage:
            return true;
        default:
            return false;
    }
}
