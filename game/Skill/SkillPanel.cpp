/*
 * Runs the profession screen. Start seats the professions from SkillManager on their pages,
 * restores the equipped skills from their saved indexes and hides what stayed empty. Tapping a
 * profession leads to OpenProfession, which fills the information panel and is called again after
 * an upgrade or reset to redraw it. Equip mode lives in selectIndex and screenDim together:
 * OnAddSkillClick sets both, and SkillSlotClick uses and clears them. The equipped skills are held
 * in SkillManager's skill_Arr and mirrored in each skill's saved index, and the two must change
 * together.
 */
#include "Skill/SkillPanel.h"

#include <algorithm>
#include <string>

#include "DataBase/Profession.h"
#include "DataBase/Skill.h"
#include "DataBase/TextSyntax.h"
#include "Managers/MusicManager.h"
#include "Managers/PowerManager.h"
#include "Managers/RemindManager.h"
#include "Skill/ProfessionSlot.h"
#include "Skill/SkillManager.h"
#include "Skill/SkillSlot.h"
#include "Static/ContentError.h"
#include "Static/Look.h"
#include "Static/NumberText.h"
#include "Static/Refusals.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Pages and panels are shown at the origin and put away at ui_init_pos, so opening and closing
// moves them without changing their active state.
void MoveTo(const platform::Ref<platform::GameObject>& object, platform::Vector2 position) {
    object->rectTransform()->anchoredPosition = position;
}

bool Holds(const std::array<std::shared_ptr<Skill>, Settings::skillCount>& slots,
           const std::shared_ptr<Skill>& skill) {
    return std::find(slots.begin(), slots.end(), skill) != slots.end();
}

// Slot numbers count from 1, because a saved index of 0 means that the skill is not equipped.
bool IsSlotNumber(std::int32_t index) {
    return index >= 1 && index <= Settings::skillCount;
}

}  // namespace

void SkillPanel::Awake() {
    panelPos = gameObject().rectTransform();
}

void SkillPanel::Start() {
    for (const auto& page : professionParents) {
        page->SetActive(true);
        MoveTo(page, Settings::ui_init_pos);
    }
    ShowPage(0);
    if (const auto manager = SkillManager::instance) {
        profession_List = manager->GetProfessionList();
        skill_List = manager->GetSkillList();
    }
    // A content error ends the seating at that profession. Those seated before it stay, and
    // HideEmptySlots still runs, so the screen remains usable with what was placed.
    try {
        Init();
    } catch (const ContentError& error) {
        if (auto remind = RemindManager::instance) {
            remind->ErrorWarning(error.what());
        }
    }
    HideEmptySlots();
}

void SkillPanel::Init() {
    for (const auto& profession : profession_List) {
        SeatProfession(profession);
    }
}

void SkillPanel::SeatProfession(const std::shared_ptr<Profession>& profession) {
    const ProfessionType& type = *profession->professionType;
    const std::string row = std::to_string(type.ID);
    // The page is the number before the first '>' in Value: "2>5" gives page 2. Pages count from
    // 0, so with three pages 2 is the last one accepted.
    const std::int32_t page = ContentError::ReadAt("ProfessionDB", type.ID, "Value", [&] {
        return TextSyntax::ParseInt32(TextSyntax::Split(type.Value, '>').front());
    });
    if (page < 0 || static_cast<std::size_t>(page) >= professionParents.size()) {
        throw ContentError("ProfessionDB", row, "Value",
                           "职业界面没有第 " + std::to_string(page) + " 页（共 " +
                               std::to_string(professionParents.size()) + " 页）");
    }
    const auto slots = professionParents[static_cast<std::size_t>(page)]
                           ->GetComponentsInChildren<ProfessionSlot>();
    // Professions fill a page in list order, each taking the first slot still without one.
    const auto free = std::find_if(slots.begin(), slots.end(),
                                   [](const ProfessionSlot* slot) { return !slot->profession; });
    // A full page costs only this profession its place; the loop in Init goes on, unlike after the
    // errors thrown here.
    if (free == slots.end()) {
        platform::Log::Warning("Profession " + std::to_string(type.ID) + " is not shown: page " +
                               std::to_string(page) + " of the profession screen is full");
        return;
    }
    // The slot's parent is the group that also holds its skill slots. Their number is checked
    // before SetProfession, so that on an error the group stays empty and gets hidden.
    const auto skillSlots = (*free)->gameObject().parent()->GetComponentsInChildren<SkillSlot>();
    if (profession->skillList.size() > skillSlots.size()) {
        // The skills name their profession, so the row to look at is among theirs.
        throw ContentError("SkillDB", {}, "BelongTo",
                           "职业 " + row + " 有 " + std::to_string(profession->skillList.size()) +
                               " 个技能，职业界面的一组只有 " + std::to_string(skillSlots.size()) +
                               " 个技能位");
    }
    (*free)->SetProfession(profession);
    for (std::size_t j = 0; j < profession->skillList.size(); ++j) {
        const auto& skill = profession->skillList[j];
        skillSlots[j]->SetSkill(skill);
        // Puts back a skill equipped in an earlier run. If two saves name the same slot, the one
        // seated later wins and the other's index becomes 0. A number beyond the last slot equips
        // nothing.
        if (skill->skillSave->index > 0) {
            SkillEquip(skill->skillSave->index, skill);
        }
    }
}

// A group without a profession, and a skill slot without a skill, take no room on the page.
void SkillPanel::HideEmptySlots() {
    for (const auto& page : professionParents) {
        for (ProfessionSlot* slot : page->GetComponentsInChildren<ProfessionSlot>()) {
            if (!slot->profession) {
                // Hides the whole group, including its skill slots, rather than the profession
                // slot alone.
                slot->gameObject().parent()->SetActive(false);
            }
        }
        for (SkillSlot* slot : page->GetComponentsInChildren<SkillSlot>()) {
            if (!slot->skill) {
                slot->gameObject().SetActive(false);
            }
        }
    }
}

void SkillPanel::ShowPage(std::size_t index) {
    if (index < professionParents.size()) {
        MoveTo(professionParents[index], {0, 0});
    }
}

void SkillPanel::OnToggleClick(std::int32_t index) {
    MusicManager::PlayClick();
    // Every page is put away first, so an index without a page leaves none showing.
    for (const auto& page : professionParents) {
        MoveTo(page, Settings::ui_init_pos);
    }
    if (index >= 0) {
        ShowPage(static_cast<std::size_t>(index));
    }
}

// Clears the chosen slot, the dimming and the highlights together, so that no half of equip mode
// survives when the screen opens or closes.
void SkillPanel::LeaveEquipMode() {
    selectIndex = 0;
    screenDim->SetActive(false);
    for (const auto& slot : skillEquipList) {
        slot->Child(focusName).SetActive(false);
    }
}

void SkillPanel::PanelInit() {
    LeaveEquipMode();
    MoveTo(professionInfoPanel, Settings::ui_init_pos);
    // The flag is kept in PlayerPrefs, so the hint does not come back each time the screen opens.
    if (platform::PlayerPrefs::GetInt(hintKey, 0) == 0) {
        if (auto remind = RemindManager::instance) {
            remind->PanelDetermineShow(hintText, [](bool) {});
        }
        platform::PlayerPrefs::SetInt(hintKey, 1);
    }
    panelPos->anchoredPosition = {0, 0};
}

void SkillPanel::PanelDeInit() {
    LeaveEquipMode();
    MoveTo(professionInfoPanel, Settings::ui_init_pos);
    panelPos->anchoredPosition = Settings::ui_init_pos;
}

platform::GameObject& SkillPanel::EquipPart(std::int32_t index, const char* part) const {
    // Slot 1 is element 0. The index is not checked here; callers must pass 1 to skillCount.
    return skillEquipList[static_cast<std::size_t>(index - 1)]->Child(part);
}

void SkillPanel::OnAddSkillClick(std::int32_t index) {
    selectIndex = index;
    // The dimming is what SkillSlotClick tests for equip mode, so it must be switched on along
    // with selectIndex. Choosing another slot while already in the mode just moves the highlight.
    screenDim->SetActive(true);
    for (std::int32_t i = 0; i < Settings::skillCount; ++i) {
        EquipPart(i + 1, focusName).SetActive(i + 1 == index);
    }
}

bool SkillPanel::SkillSlotClick(const std::shared_ptr<Skill>& skill) {
    // Outside equip mode the tap is declined and nothing changes. Otherwise the mode ends after
    // this one tap.
    if (!screenDim->activeSelf()) {
        return false;
    }
    SkillEquip(selectIndex, skill);
    selectIndex = 0;
    screenDim->SetActive(false);
    return true;
}

void SkillPanel::SkillEquip(std::int32_t index, const std::shared_ptr<Skill>& skill) {
    const auto manager = SkillManager::instance;
    if (!skill || !manager) {
        return;
    }
    if (IsSlotNumber(index)) {
        // Keeps a skill in one slot at most: moving it from slot 1 to slot 3 empties slot 1 first.
        // The array is asked, not the saved index, because during seating at start the index is
        // already set while the array is still empty.
        if (Holds(manager->skill_Arr, skill)) {
            SkillUnEquip(skill);
        }
        // A reference into the array, so the assignment at the end of this block is what seats the
        // skill.
        auto& held = manager->skill_Arr[static_cast<std::size_t>(index - 1)];
        // The skill pushed out no longer claims the slot, or the next start would seat it again.
        if (held) {
            held->skillSave->index = 0;
        }
        EquipPart(index, addName).SetActive(false);
        EquipPart(index, skillNameName).GetComponent<platform::Text>()->text =
            skill->skillType->Name;
        platform::GameObject& icon = EquipPart(index, iconName);
        icon.SetActive(true);
        icon.GetComponent<platform::Image>()->sprite = skill->icon;
        skill->skillSave->index = index;
        held = skill;
    }
    for (const auto& slot : skillEquipList) {
        slot->Child(focusName).SetActive(false);
    }
}

// Finds the slot through the skill's own saved index, which therefore has to agree with skill_Arr.
// A skill with index 0 is left alone.
void SkillPanel::SkillUnEquip(const std::shared_ptr<Skill>& skill) {
    const auto manager = SkillManager::instance;
    if (!skill || !manager || !IsSlotNumber(skill->skillSave->index)) {
        return;
    }
    const std::int32_t index = skill->skillSave->index;
    EquipPart(index, addName).SetActive(true);
    EquipPart(index, iconName).SetActive(false);
    EquipPart(index, skillNameName).GetComponent<platform::Text>()->text.clear();
    manager->skill_Arr[static_cast<std::size_t>(index - 1)] = nullptr;
    skill->skillSave->index = 0;
}

void SkillPanel::OpenProfession(const std::shared_ptr<Profession>& profession) {
    curProfession = profession;
    // Brings the attributes up to date with the level before they are written into the texts
    // below.
    profession->AttributeUpdate();
    const ProfessionType& type = *profession->professionType;
    const std::int32_t level = profession->professionSave->Level;
    professionText[0]->text = type.Name;
    professionText[1]->text = "等级:" + std::to_string(level);

    // At the highest level there is no next price, so both price groups disappear and the button
    // is disabled.
    const bool open = level < type.MaxLevel;
    upgradeButton->interactable = open;
    upgradeExp->gameObject().parent()->SetActive(open);
    upgradeCoin->gameObject().parent()->SetActive(open);

    professionIcon->sprite = profession->icon;
    const bool learned = level > 0;
    professionFocus->SetActive(learned);
    professionIcon->color = learned ? Look::highlightGold : platform::Color::White();
    professionText[0]->color = learned ? Look::learnedYellow : Look::notLearnedGrey;

    ShowInfoPrerequisites(*profession);
    const AttributeVector& now = profession->attribute_List;
    // The current values combine each attribute with its percent counterpart, while the gain
    // further down shows the plain attribute alone.
    professionAttribute->text =
        "攻击力:" +
        NumberText::Fixed(WithPercent(now, AttributeType::attack, AttributeType::attack_per), 0) +
        "\n防御力:" +
        NumberText::Fixed(WithPercent(now, AttributeType::defence, AttributeType::defence_per), 0) +
        "\n生命值:" +
        NumberText::Fixed(WithPercent(now, AttributeType::hp, AttributeType::hp_per), 0) + "\n";
    const AttributeVector& gain = profession->upgradeAttribute_List;
    professionUpgrade->text = "攻击力+" + NumberText::Fixed(At(gain, AttributeType::attack), 0) +
                              "\n防御力+" + NumberText::Fixed(At(gain, AttributeType::defence), 0) +
                              "\n生命值+" + NumberText::Fixed(At(gain, AttributeType::hp), 0) +
                              "\n";
    // Has to follow the button's setting above: it can only switch the button off when the price
    // is out of reach, never on.
    ShowInfoCost(*profession);
    MoveTo(professionInfoPanel, {0, 0});
}

void SkillPanel::ShowInfoPrerequisites(const Profession& profession) {
    const std::string& condition = profession.professionType->Condition;
    if (condition.empty()) {
        professionText[2]->text = "前置职业:无";
        return;
    }
    std::string text = "前置职业:";
    const auto manager = SkillManager::instance;
    for (const std::int32_t id : TextSyntax::ParseIdList(condition)) {
        // Ids without a profession are left out, as in MissingPrerequisite. Two found ones, A and
        // B, give "A&B&" after the colon. The final character is one ASCII byte either way, so
        // removing it cannot split a Chinese character.
        if (const auto before = manager ? manager->FindProfession(id) : nullptr) {
            text += before->professionType->Name + "&";
        }
    }
    // Drops the last "&", or the ":" when no prerequisite exists any more.
    text.pop_back();
    professionText[2]->text = text;
}

void SkillPanel::ShowInfoCost(const Profession& profession) {
    const auto manager = SkillManager::instance;
    const auto cost = manager ? manager->UpgradePriceCal(profession) : std::nullopt;
    if (!cost) {
        return;
    }
    // Entry 0 of the price is shown as experience and entry 2 as coin.
    upgradeExp->text = std::to_string(cost->countPrice[0]);
    upgradeCoin->text = std::to_string(cost->countPrice[2]);
    const auto power = PowerManager::instance;
    if (!power || !power->CanPay(*cost)) {
        upgradeButton->interactable = false;
    }
}

void SkillPanel::OnProfessionInfoPanelClose() {
    MoveTo(professionInfoPanel, Settings::ui_init_pos);
}

void SkillPanel::OnProfessionUpgradeClick() {
    if (!curProfession) {
        return;
    }
    if (const auto manager = SkillManager::instance) {
        manager->UpgradeProfession(*curProfession);
    }
    // Redraws even when the upgrade was refused; after a successful one this shows the new level
    // and the next price.
    OpenProfession(curProfession);
}

std::string SkillPanel::UpgradeRefusal() const {
    if (!curProfession) {
        return {};
    }
    // The highest level is reported first, since no price matters there. With no profession open,
    // no price or nothing short, the answer is an empty string.
    if (curProfession->professionSave->Level >= curProfession->professionType->MaxLevel) {
        return Refusals::maxLevel;
    }
    const auto manager = SkillManager::instance;
    const auto power = PowerManager::instance;
    const auto cost = manager ? manager->UpgradePriceCal(*curProfession) : std::nullopt;
    return cost && power ? power->Shortfall(*cost).value_or("") : "";
}

void SkillPanel::OnProfessionResetClick() {
    const auto remind = RemindManager::instance;
    if (!curProfession || !remind) {
        return;
    }
    // The answer arrives through a callback, so the panel, its profession and the manager are all
    // tested again then. The reset applies to the profession open at that moment, which is read
    // through self and not captured.
    platform::Ref<SkillPanel> self = this;
    remind->PanelDetermineShow(resetQuestion, [self](bool confirmed) {
        const auto manager = SkillManager::instance;
        if (!confirmed || !self || !self->curProfession || !manager) {
            return;
        }
        // Passing true lets the power refresh run before the panel is redrawn, so the button is
        // judged against the refunded amounts.
        manager->ResetProfession(*self->curProfession, true);
        self->OpenProfession(self->curProfession);
    });
}
