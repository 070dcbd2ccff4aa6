#include "Adventure/StageEnemySlot.h"

#include <algorithm>

#include "Art/MonsterLooks.h"
#include "DataBase/EnemyType.h"
#include "platform/rig/MonsterAnimation.h"
#include "platform/ui/SpriteView.h"
#include "platform/ui/Text.h"

namespace {

// Room around the monster inside its square.
constexpr float kFrameRoom = 1.15f;

}  // namespace

void StageEnemySlot::SetEnemy(const BattleManager::StageForces::Foe& foe) {
    enemyName->text = foe.type->Name;
    count->text = "×" + std::to_string(foe.count);
    rank->SetActive(foe.rank != BattleManager::normalKind);
    const bool boss = foe.rank == BattleManager::bossKind;
    rankText->text = boss ? bossText : eliteText;
    rankText->color = boss ? bossColor : eliteColor;
    const auto look = MonsterLooks::LookOf(foe.type->Path);
    monster->Build(look);
    // A picture at rest: the panel redraws only when it changes.
    monster->SetEnabled(false);
    // Fitted to the square whichever way the monster is larger, its feet set so it stands
    // in the middle.
    const float height = MonsterLooks::Height(*look);
    view->unitsHigh = kFrameRoom * std::max(height, 2 * MonsterLooks::HalfWidth(*look));
    view->origin = {0.5f, (1 - height / view->unitsHigh) / 2};
}
