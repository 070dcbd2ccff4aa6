/*
 * Keeps one stage slot in step with its stage: SetAdventure hands over the stage and repaints, and
 * events from the two managers repaint it later. UpdateSlot sets the lock mask from isUnlock, and
 * a click then reads that mask to choose between the information panel and tips. The drawing and
 * tip code uses the stage without a null test, so SetAdventure needs a real one.
 */
#include "Adventure/AdventureSlot.h"

#include <string>

#include "Adventure/AdventureManager.h"
#include "Adventure/AdventurePanel.h"
#include "DataBase/Adventure.h"
#include "Managers/PowerManager.h"
#include "Managers/RemindManager.h"
#include "Static/Look.h"
#include "platform/ui/Text.h"

void AdventureSlot::Awake() {
    platform::Ref<AdventureSlot> self = this;
    if (const auto manager = AdventureManager::instance) {
        subscription_ = manager->OnAdventureChanged.Subscribe([self](const auto& changed) {
            if (self) {
                self->OnAdventureChanged(changed);
            }
        });
    }
    // The total level grows while the screen is open; a locked stage shows whether it is reached.
    if (const auto power = PowerManager::instance) {
        powerChanged_ = power->OnPowerManagerChanged.Subscribe([self] {
            // Before SetAdventure there is no stage to draw, and an open stage doesn't show its
            // level as a goal.
            if (self && self->adventure && !self->adventure->isUnlock) {
                self->ShowUnlockLevel();
            }
        });
    }
}

void AdventureSlot::SetAdventure(std::shared_ptr<Adventure> shown) {
    adventure = std::move(shown);
    UpdateSlot();
}

void AdventureSlot::UpdateSlot() {
    chapterNum->text = adventure->StageNumber();
    // With Stars at 2, indices 0 and 1 are switched on and index 2 is switched off.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i]->SetActive(static_cast<std::int32_t>(i) < adventure->adventureSave->Stars);
    }
    lockMask->SetActive(!adventure->isUnlock);
    if (starRow) {
        starRow->SetActive(adventure->isUnlock);
    }
    chapterNum->color = adventure->isUnlock ? Look::highlightGold : Look::notLearnedGrey;
    if (!adventure->isUnlock) {
        ShowUnlockLevel();
    }
}

void AdventureSlot::ShowUnlockLevel() {
    // A display only: the stage opens by the chain, not by the level.
    const std::int32_t level = adventure->adventureType->Level;
    const auto power = PowerManager::instance;
    // Without a PowerManager the total counts as 0. Meeting the level exactly is enough: for level
    // 50, a total of 50 takes reachedLevel and 49 takes missingLevel.
    const std::int64_t totalLevel = power ? power->GetCount(CountType::totalLevel) : 0;
    unlockLevel->text = "总等级:" + std::to_string(level);
    unlockLevel->color = totalLevel >= level ? reachedLevel : missingLevel;
}

void AdventureSlot::OnAdventureSoltClick() {
    if (lockMask->activeSelf()) {
        if (const auto remind = RemindManager::instance) {
            for (const std::string& tip : LockedTips()) {
                remind->TipShow(tip, false, true);
            }
        }
        return;
    }
    if (adventurePanel) {
        adventurePanel->OpenInfoPanel(adventure);
    }
}

std::vector<std::string> AdventureSlot::LockedTips() const {
    // Only the chain opens a stage; the level is what the stage is meant for.
    std::vector<std::string> tips{adventure->prevAdventure
                                      ? "需先通关" + adventure->prevAdventure->StageNumber()
                                      : std::string(waitText)};
    if (const std::int32_t level = adventure->adventureType->Level; level > 0) {
        tips.push_back("推荐总等级" + std::to_string(level) + "，即各职业等级之和");
    }
    return tips;
}

void AdventureSlot::OnAdventureChanged(const std::shared_ptr<Adventure>& adventurePara) {
    // An event can arrive before this slot has been given a stage.
    if (!adventure || !adventurePara) {
        return;
    }
    if (adventurePara == adventure) {
        UpdateSlot();
    }
    // A change to the stage before this one opens this one. The flag must be set before
    // UpdateSlot, which reads it to lift the mask.
    if (adventure->prevAdventure == adventurePara.get()) {
        adventure->isUnlock = true;
        UpdateSlot();
    }
}
