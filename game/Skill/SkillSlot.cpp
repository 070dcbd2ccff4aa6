/*
 * Displays one skill and passes taps to the SkillPanel above it in the hierarchy, which decides by
 * equip mode whether they count.
 */
#include "Skill/SkillSlot.h"

#include "DataBase/Skill.h"
#include "Skill/SkillPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void SkillSlot::Awake() {
    skillPanel = gameObject().GetComponentInParent<SkillPanel>();
}

void SkillSlot::SetSkill(const std::shared_ptr<Skill>& shown) {
    skill = shown;
    icon->sprite = skill->icon;
    skillName->text = skill->skillType->Name;
}

void SkillSlot::OnSkillSlotClick() {
    if (skillPanel) {
        skillPanel->SkillSlotClick(skill);
    }
}
