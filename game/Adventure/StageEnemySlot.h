#pragma once

#include <cstdint>
#include <string>

#include "Battle/BattleManager.h"
#include "Static/Look.h"
#include "platform/core/GameObject.h"

struct EnemyType;

namespace platform {
class MonsterAnimation;
class SpriteView;
class Text;
}  // namespace platform

// One kind of enemy a stage fields, on its information panel: the monster standing still, its
// name, how many come and whether they come as elites or a boss.
class StageEnemySlot : public platform::Behaviour {
public:
    static constexpr const char* prefab = "Prefabs/StageEnemySlot";
    static constexpr const char* eliteText = "精英";
    static constexpr const char* bossText = "首领";
    static constexpr platform::Color eliteColor = Look::highlightGold;
    static constexpr platform::Color bossColor{1, 0.4f, 0.32f, 1};

    platform::Ref<platform::SpriteView> view;
    platform::Ref<platform::MonsterAnimation> monster;
    platform::Ref<platform::Text> enemyName;
    platform::Ref<platform::Text> count;
    // The mark of elites and bosses.
    platform::Ref<platform::GameObject> rank;
    platform::Ref<platform::Text> rankText;

    void SetEnemy(const BattleManager::StageForces::Foe& foe);
};
