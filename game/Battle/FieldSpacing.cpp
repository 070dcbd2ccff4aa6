#include "Battle/FieldSpacing.h"

#include <algorithm>
#include <cmath>

#include "Battle/BattleManager.h"
#include "Battle/BattleUnit.h"
#include "Character/CharacterBattle.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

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
    const float seconds = platform::Time::deltaTime;
    const auto& party = manager->curCharacter_List;
    const auto& foes = manager->curEnemy_List;
    if (party.size() > mostSpaced || foes.size() > mostSpaced) {
        return;
    }
    Spread(party, seconds);
    Spread(foes, seconds);
    bars_.clear();
    AddBars(party);
    AddBars(foes);
    LiftBars(seconds);
}

template <class Unit>
void FieldSpacing::Spread(const std::vector<platform::Ref<Unit>>& side, float seconds) {
    if (seconds <= 0) {
        return;
    }
    // Where each body would stand: its step aside fading, then every pair that covers the other
    // pushed apart, each half of what they lack.
    const float fade = std::exp(-returnRate * seconds);
    stands_.clear();
    for (std::size_t i = 0; i < side.size(); ++i) {
        const auto& unit = side[i];
        if (!Spaced(unit)) {
            continue;
        }
        const platform::Vector3 place = unit->position();
        const platform::Vector3 scale = unit->transform().localScale;
        stands_.push_back({i, place.x, place.y, unit->figureSize.x * std::abs(scale.x),
                           unit->figureSize.y * std::abs(scale.y), unit->standAside() * fade});
    }
    // Lowest first, so that a pass meets only the units close enough above each one to be
    // covered by it.
    std::ranges::stable_sort(stands_, {}, &Stand::y);
    for (int pass = 0; pass < kPasses && PushApart(); ++pass) {
    }
    const float step = stepSpeed * seconds;
    for (const Stand& stand : stands_) {
        const auto& unit = side[stand.unit];
        const float goal = std::clamp(stand.wanted, -mostAside, mostAside);
        const float now = unit->standAside();
        unit->StandAside(now + std::clamp(goal - now, -step, step));
    }
}

bool FieldSpacing::PushApart() {
    bool pushed = false;
    for (std::size_t i = 0; i < stands_.size(); ++i) {
        Stand& lower = stands_[i];
        for (std::size_t j = i + 1;
             j < stands_.size() && stands_[j].y - lower.y < coverShare * lower.height; ++j) {
            Stand& upper = stands_[j];
            // The one standing to the left is drawn to the left, of two in one place the first:
            // a unit walking past another passes it.
            const float side = upper.x < lower.x ? -1.0f : 1.0f;
            const float gap = side * ((upper.x + upper.wanted) - (lower.x + lower.wanted));
            const float need = (lower.width + upper.width) / 2;
            if (gap >= need) {
                continue;
            }
            const float push = (need - gap) / 2 * side;
            lower.wanted -= push;
            upper.wanted += push;
            pushed = true;
        }
    }
    return pushed;
}

template <class Unit>
void FieldSpacing::AddBars(const std::vector<platform::Ref<Unit>>& side) {
    for (const auto& unit : side) {
        if (!Spaced(unit) || unit->isBoss || !unit->hpBarCanvas) {
            continue;
        }
        const platform::RectTransform* rect = unit->hpBarCanvas->rectTransform();
        if (!rect) {
            continue;
        }
        const platform::Vector3 scale = unit->transform().localScale;
        const platform::Vector2 size =
            rect->sizeDelta * (1 / platform::Canvas::referencePixelsPerUnit);
        const float width = size.x * std::abs(scale.x);
        const float height = size.y * std::abs(scale.y);
        const float centre = unit->hpBarCanvas->transform.position().y - unit->hpBarLift();
        bars_.push_back({unit.get(), unit->drawnPosition().x, centre - height / 2, width, height});
    }
}

void FieldSpacing::LiftBars(float seconds) {
    std::ranges::stable_sort(bars_, {}, &Bar::bottom);
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        Bar& bar = bars_[i];
        for (std::size_t j = 0; j < i; ++j) {
            const Bar& lower = bars_[j];
            const bool touching = std::abs(bar.x - lower.x) < (bar.width + lower.width) / 2;
            const float clear = lower.bottom + lower.lift + lower.height + barGap - bar.bottom;
            if (touching && clear > bar.lift) {
                bar.lift = clear;
            }
        }
    }
    const float step = stepSpeed * seconds;
    for (const Bar& bar : bars_) {
        const float now = bar.unit->hpBarLift();
        bar.unit->LiftHpBar(now + std::clamp(bar.lift - now, -step, step));
    }
}
