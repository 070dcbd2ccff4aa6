/*
 * Shows one companion on a card and passes taps to the panel; the face is copied from the
 * manager's shared scratch rig, which each redraw loads afresh.
 */
#include "Companion/CompanionSlot.h"

#include "Character/HeadPortrait.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPanel.h"
#include "DataBase/Companion.h"
#include "platform/rig/CharacterRig.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Needs a non-null companion. The back link lets CompanionManager redraw this card after a level
// change.
void CompanionSlot::SetCompanion(std::shared_ptr<Companion> shown) {
    companion = std::move(shown);
    companion->companionSlot = this;
    UpdateSlot();
}

void CompanionSlot::UpdateSlot() {
    companionName->text = companion->companionType->Name;
    level->text = std::to_string(companion->companionSave->Level);
    // Name and level are already written, so they show even when no face can be drawn.
    const auto manager = CompanionManager::instance;
    if (!manager || !manager->character_Default || !companionPanel) {
        return;
    }
    platform::CharacterRig& rig = *manager->character_Default;
    companionPanel->PutLook(*companion, rig);
    HeadPortrait::Show(rig, HeadPortrait::FaceOf(*this));
}

void CompanionSlot::OnComPanionSlotClick() {
    if (companionPanel) {
        companionPanel->CompanionSlotClick(companion);
    }
}
