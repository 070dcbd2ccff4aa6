#pragma once

#include <array>
#include <cstdint>
#include <string>

// Index of the attribute vector. Percent kinds hold percentage points.
enum class AttributeType : std::int32_t {
    attack = 0,
    attack_per = 1,
    defence = 2,
    defence_per = 3,
    hp = 4,
    hp_per = 5,
    critical = 6,
    criticalDamage = 7,
    hit = 8,
    dodge = 9,
    energySpeed = 10,
    totalNum = 11,
};

inline constexpr int attributeCount = static_cast<int>(AttributeType::totalNum);

// One value per attribute kind; totalNum is the size, never an index.
using AttributeVector = std::array<float, attributeCount>;

inline float& At(AttributeVector& vector, AttributeType type) {
    return vector[static_cast<std::size_t>(type)];
}
inline float At(const AttributeVector& vector, AttributeType type) {
    return vector[static_cast<std::size_t>(type)];
}
// A percentage kind raises its amount kind, as the screens show a total: 10 attack at 50
// attack_per shows as 15.
inline float WithPercent(const AttributeVector& vector, AttributeType amount,
                         AttributeType percent) {
    return At(vector, amount) * (At(vector, percent) / 100 + 1);
}

// The enumerator's own spelling, as database texts write it.
std::string AttributeTypeName(AttributeType type);
// The label the bag and item panel show; "未知" outside the eleven kinds.
std::string AttributeDisplayName(AttributeType type);
// What the attribute does, in one short line, for a pointer resting on it; empty outside the
// eleven kinds.
std::string AttributeHint(AttributeType type);
bool IsPercentAttribute(AttributeType type);
