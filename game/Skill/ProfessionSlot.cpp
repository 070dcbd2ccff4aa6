/*
 * Ties a profession to its place on the screen in both directions: a level change made elsewhere
 * can redraw the slot through UpdateSlot, and a tap hands the profession to the panel.
 */
#include "Skill/ProfessionSlot.h"

#include <string>

#include "DataBase/Profession.h"
#include "Skill/SkillPanel.h"
#include "Static/Look.h"
#include "Static/SceneTags.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ProfessionSlot::Awake() {
    // The panel is looked up by tag; if none is found, taps do nothing.
    if (platform::GameObject* panel = gameObject().scene().FindWithTag(SceneTags::skillPanel)) {
        skillPanel = panel->GetComponent<SkillPanel>();
    }
}

void ProfessionSlot::SetProfession(const std::shared_ptr<Profession>& shown) {
    profession = shown;
    // This back pointer is how SkillManager reaches the slot after an upgrade or reset. The
    // profession passed in must not be null.
    profession->professionSlot = this;
    UpdateSlot();
}

void ProfessionSlot::UpdateSlot() {
    if (!profession) {
        return;
    }
    const std::int32_t level = profession->professionSave->Level;
    icon->sprite = profession->icon;
    professionName->text = profession->professionType->Name + "\n等级:" + std::to_string(level);
    const bool learned = level > 0;
    focus->SetActive(learned);
    icon->color = learned ? Look::highlightGold : platform::Color::White();
    professionName->color = learned ? Look::learnedYellow : Look::notLearnedGrey;
}

void ProfessionSlot::OnProfessionSlotClick() {
    if (profession && skillPanel) {
        skillPanel->OpenProfession(profession);
    }
}
