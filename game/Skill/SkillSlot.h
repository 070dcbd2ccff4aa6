#pragma once

#include <memory>

#include "platform/core/GameObject.h"

class Skill;
class SkillPanel;

namespace platform {
class Image;
class Text;
}  // namespace platform

// One skill under its profession; in equip mode a tap puts it into the chosen equip slot.
class SkillSlot : public platform::Behaviour {
public:
    std::shared_ptr<Skill> skill;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> skillName;
    platform::Ref<SkillPanel> skillPanel;

    void SetSkill(const std::shared_ptr<Skill>& shown);
    const std::shared_ptr<Skill>& GetSkill() const { return skill; }
    void OnSkillSlotClick();

protected:
    void Awake() override;
};
