#include "Battle/FieldSpacing.h"

#include <algorithm>
#include <cmath>

#include "Battle/BattleManager.h"
#include "Battle/BattleUnit.h"
#include "Character/CharacterBattle.h"
#include "platform/core/Time.h"

namespace {

// Passes over the pairs at most: a pair pushed apart may press on a third.
constexpr int kPasses = 4;

// A fallen unit lies where it fell: it neither moves nor makes room.
template <class Unit>
bool Spaced(const platform::Ref<Unit>& unit) {
    return unit && !unit->UnitIsDead();
}

}  // namespace

void FieldSpacing::Update() {
    if (!BattleManager::startBattle || !manager) {
        return;
    }
    Spread(manager->curCharacter_List, platform::Time::deltaTime);
    Spread(manager->curEnemy_List, platform::Time::deltaTime);
}

template <class Unit>
void FieldSpacing::Spread(const std::vector<platform::Ref<Unit>>& side, float seconds) {
    if (seconds <= 0 || side.size() > mostSpaced) {
        return;
    }
    // Where each body would stand: its step aside fading, then every pair that covers the other
    // pushed apart, each half of what they lack.
    const float fade = std::exp(-returnRate * seconds);
    stands_.clear();
    for (const auto& unit : side) {
        if (!Spaced(unit)) {
            continue;
        }
        const platform::Vector3 place = unit->position();
        const platform::Vector3 scale = unit->transform().localScale;
        stands_.push_back({place.x, place.y, unit->figureSize.x * std::abs(scale.x),
                           unit->figureSize.y * std::abs(scale.y), unit->standAside() * fade});
    }
    for (int pass = 0; pass < kPasses && PushApart(); ++pass) {
    }
    const float step = stepSpeed * seconds;
    auto stand = stands_.begin();
    for (const auto& unit : side) {
        if (!Spaced(unit)) {
            continue;
        }
        const float goal = std::clamp(stand->wanted, -mostAside, mostAside);
        const float now = unit->standAside();
        unit->StandAside(now + std::clamp(goal - now, -step, step));
        ++stand;
    }
}

bool FieldSpacing::PushApart() {
    bool pushed = false;
    for (std::size_t i = 0; i < stands_.size(); ++i) {
        for (std::size_t j = i + 1; j < stands_.size(); ++j) {
            Stand& a = stands_[i];
            Stand& b = stands_[j];
            const float lowerHeight = a.y < b.y ? a.height : b.height;
            if (std::abs(a.y - b.y) >= coverShare * lowerHeight) {
                continue;
            }
            // The one standing to the left is drawn to the left, of two in one place the first:
            // a unit walking past another passes it.
            const float side = b.x < a.x ? -1.0f : 1.0f;
            const float gap = side * ((b.x + b.wanted) - (a.x + a.wanted));
            const float need = (a.width + b.width) / 2;
            if (gap >= need) {
                continue;
            }
            const float push = (need - gap) / 2 * side;
            a.wanted -= push;
            b.wanted += push;
            pushed = true;
        }
    }
    return pushed;
}
