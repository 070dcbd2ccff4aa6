/*
 * Gives each attribute kind its database spelling, its on-screen label and whether it counts in
 * percent. Both name tables are indexed by the enum's value, so they must keep its order.
 */
#include "Static/AttributeType.h"

#include <string_view>

namespace {

constexpr std::array<std::string_view, attributeCount> names = {
    "attack",   "attack_per",     "defence", "defence_per", "hp",         "hp_per",
    "critical", "criticalDamage", "hit",     "dodge",       "energySpeed"};

// A flat kind and its percent twin share a label, so a caller needs IsPercentAttribute to tell
// them apart.
constexpr std::array<std::string_view, attributeCount> displayNames = {
    "攻击力", "攻击力",   "防御力", "防御力", "生命值",  "生命值",
    "暴击率", "暴击伤害", "命中",   "闪避",   "能量回复"};

// Also rejects totalNum, which equals the table size and would read one past the end.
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

// critical and criticalDamage have no flat twin but are percentages too; hit and dodge are plain
// ratings.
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
