#pragma once

#include <memory>

#include "platform/core/GameObject.h"

class Profession;
class SkillPanel;

namespace platform {
class Image;
class Text;
}  // namespace platform

// One profession on the profession screen: its icon, name and level, bright once learned.
// Tapping it opens the profession's information panel.
class ProfessionSlot : public platform::Behaviour {
public:
    std::shared_ptr<Profession> profession;
    platform::Ref<SkillPanel> skillPanel;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::GameObject> focus;
    platform::Ref<platform::Text> professionName;

    void SetProfession(const std::shared_ptr<Profession>& shown);
    const std::shared_ptr<Profession>& GetProfession() const { return profession; }
    void UpdateSlot();
    void OnProfessionSlotClick();

protected:
    void Awake() override;
};
