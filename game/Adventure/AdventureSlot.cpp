/*
 * Draws one stage and keeps it current. AdventurePanel creates the slot and passes the stage to
 * SetAdventure; from then on the manager's change event drives redraws and unlocking, and a click
 * opens the panel's information view.
 */
#include "Adventure/AdventureSlot.h"

#include <string>

#include "Adventure/AdventureManager.h"
#include "Adventure/AdventurePanel.h"
#include "DataBase/Adventure.h"
#include "Managers/MusicManager.h"
#include "Managers/PowerManager.h"
#include "platform/ui/Text.h"

void AdventureSlot::Awake() {
    const auto manager = AdventureManager::instance;
    if (!manager) {
        return;
    }
    // The handler tests this reference before using the slot, because the event can be raised when
    // the slot is gone.
    platform::Ref<AdventureSlot> self = this;
    subscription_ = manager->OnAdventureChanged.Subscribe([self](const auto& changed) {
        if (self) {
            self->OnAdventureChanged(changed);
        }
    });
}

void AdventureSlot::SetAdventure(std::shared_ptr<Adventure> shown) {
    adventure = std::move(shown);
    UpdateSlot();
}

void AdventureSlot::UpdateSlot() {
    const AdventureType& type = *adventure->adventureType;
    chapterNum->text = adventure->StageNumber();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // With 2 stars, elements 0 and 1 are lit and element 2 stays dark.
        stars[i]->SetActive(static_cast<std::int32_t>(i) < adventure->adventureSave->Stars);
    }
    lockMask->SetActive(!adventure->isUnlock);
    if (adventure->isUnlock) {
        return;
    }
    // A display only: the stage opens by the chain, not by the level.
    const auto power = PowerManager::instance;
    // Without a PowerManager the level counts as 0, so a stage with a level above 0 shows the
    // missing colour.
    const std::int64_t totalLevel = power ? power->GetCount(CountType::totalLevel) : 0;
    unlockLevel->text = "总等级:" + std::to_string(type.Level);
    unlockLevel->color = totalLevel >= type.Level ? reachedLevel : missingLevel;
}

void AdventureSlot::OnAdventureSoltClick() {
    if (auto music = MusicManager::instance) {
        music->PlayButtonSoundFx();
    }
    // The mask set by UpdateSlot serves as the lock test here.
    if (!lockMask->activeSelf() && adventurePanel) {
        adventurePanel->OpenInfoPanel(adventure);
    }
}

void AdventureSlot::OnAdventureChanged(const std::shared_ptr<Adventure>& adventurePara) {
    if (!adventure || !adventurePara) {
        return;
    }
    if (adventurePara == adventure) {
        UpdateSlot();
    }
    // Compared by identity, so the event must carry the very object of the chain, not a copy. The
    // event itself opens the next stage; stars are not looked at.
    if (adventure->prevAdventure == adventurePara.get()) {
        adventure->isUnlock = true;
        UpdateSlot();
    }
}
