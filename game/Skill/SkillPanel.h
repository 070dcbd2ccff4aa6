#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Static/Settings.h"
#include "platform/core/GameObject.h"

class Profession;
class Skill;
class SkillManager;

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// The profession screen: pages of profession slots with their skills under them, an information
// panel to upgrade or reset a profession, and the three equip slots. Tapping an empty equip
// slot enters equip mode; the next skill tapped goes into that slot.
class SkillPanel : public platform::Behaviour {
public:
    static constexpr const char* hintKey = "HasKnowSkillPanel";
    static constexpr const char* hintText =
        "提示：\n1.点击职业图标可以打开职业面板\n2.角色可以同时具备所有职业\n";
    static constexpr const char* resetQuestion = "是否确认重置等级？";
    // The children of an equip slot.
    static constexpr const char* addName = "Add";
    static constexpr const char* iconName = "Icon";
    static constexpr const char* focusName = "Focus";
    static constexpr const char* skillNameName = "SkillName";

    platform::Ref<platform::Button> upgradeButton;
    platform::Ref<platform::Text> upgradeExp;
    platform::Ref<platform::Text> upgradeCoin;
    // Name, level and prerequisites of the open profession.
    std::array<platform::Ref<platform::Text>, 3> professionText;
    platform::Ref<platform::Text> professionAttribute;
    platform::Ref<platform::Text> professionUpgrade;
    platform::Ref<platform::Image> professionIcon;
    platform::Ref<platform::GameObject> professionFocus;
    platform::Ref<platform::GameObject> professionInfoPanel;
    // Active exactly while the screen is in equip mode.
    platform::Ref<platform::GameObject> screenDim;
    std::array<platform::Ref<platform::GameObject>, Settings::skillCount> skillEquipList;
    // Page i holds the professions whose Value names page i.
    std::vector<platform::Ref<platform::GameObject>> professionParents;
    platform::RectTransform* panelPos = nullptr;
    std::vector<std::shared_ptr<Profession>> profession_List;
    std::vector<std::shared_ptr<Skill>> skill_List;
    // The equip slot chosen in equip mode, 1 to skillCount; 0 when none.
    std::int32_t selectIndex = 0;
    std::shared_ptr<Profession> curProfession;

    void Init();
    void PanelInit();
    void PanelDeInit();
    void OpenProfession(const std::shared_ptr<Profession>& profession);
    void OnProfessionInfoPanelClose();
    void OnProfessionUpgradeClick();
    // Why the upgrade button of the open profession is disabled: the highest level reached or
    // a currency short; nothing when it is not.
    std::string UpgradeRefusal() const;
    void OnProfessionResetClick();
    void OnToggleClick(std::int32_t index);
    void OnAddSkillClick(std::int32_t index);
    // True when the tap equipped the skill.
    bool SkillSlotClick(const std::shared_ptr<Skill>& skill);
    void SkillEquip(std::int32_t index, const std::shared_ptr<Skill>& skill);
    void SkillUnEquip(const std::shared_ptr<Skill>& skill);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowPage(std::size_t index);
    void SeatProfession(const std::shared_ptr<Profession>& profession);
    void HideEmptySlots();
    void LeaveEquipMode();
    void ShowInfoPrerequisites(const Profession& profession);
    void ShowInfoCost(const Profession& profession);
    platform::GameObject& EquipPart(std::int32_t index, const char* part) const;
};
