/*
 * Turns the profession and skill records and the loaded saves into runtime objects, then raises
 * and resets profession levels. StartStep copies the saves from GameManager and calls Init, which
 * builds professions before skills. An upgrade passes its price and the save's running total to
 * PowerManager; a reset walks the follow-up professions and refunds those totals. Both refresh the
 * attributes and redraw the slot if the profession has one.
 */
#include "Skill/SkillManager.h"

#include <algorithm>
#include <set>

#include "DataBase/TextSyntax.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "Managers/RemindManager.h"
#include "Managers/SaveClaim.h"
#include "Skill/ProfessionSlot.h"
#include "platform/resources/Resources.h"

namespace {

// Forces a level into 0 to maxLevel: with a maximum of 5, 7 becomes 5 and -2 becomes 0.
std::int32_t ClampLevel(std::int32_t level, std::int32_t maxLevel) {
    return std::max(0, std::min(level, maxLevel));
}

}  // namespace

void SkillManager::StartStep() {
    auto& game = *GameManager::instance;
    dataBaseID = game.dataBaseID;
    professionSave_List = game.globalData.professionSave_List;
    skillSave_List = game.globalData.skillSave_List;
    Init();
}

void SkillManager::Init() {
    profession_List.clear();
    skill_List.clear();
    skill_Arr = {};
    // The claim lists start again from the loaded saves on each Init, so that the builders can
    // match every record anew and leave over what no record wants.
    unclaimedProfessionSave_List = WithoutNulls(professionSave_List);
    unclaimedSkillSave_List = WithoutNulls(skillSave_List);
    BuildProfessions();
    BuildSkills();
}

void SkillManager::BuildProfessions() {
    for (const auto& type : dataBaseID->ProfessionDB) {
        auto save = ClaimOrNew(unclaimedProfessionSave_List, type->ID);
        const auto keptLevel = KeepLevelAboveMax(save->Level, type->MaxLevel);
        auto profession = std::make_shared<Profession>(type, save, itemContext);
        profession->keptLevel = keptLevel;
        profession->icon = platform::Resources::LoadSprite("Icon/Profession/" + type->Path);
        profession_List.push_back(std::move(profession));
    }
}

void SkillManager::BuildSkills() {
    for (const auto& type : dataBaseID->SkillDB) {
        auto save = ClaimOrNew(unclaimedSkillSave_List, type->ID);
        save->Level = ClampLevel(save->Level, type->MaxLevel);
        auto skill = std::make_shared<Skill>(type, save);
        skill->icon = platform::Resources::LoadSprite("Icon/Skill/" + type->Path);
        // Needs the professions built already. A skill whose owner is not found still enters
        // skill_List and is saved, but the screen never seats it, because seating goes through
        // each profession's skillList.
        if (const auto owner = FindProfession(TextSyntax::ParseInt32(type->BelongTo))) {
            // A plain pointer back to the owner: the owner shares ownership of its skills, so a
            // shared pointer here would keep both alive forever.
            skill->profession = owner.get();
            owner->skillList.push_back(skill);
        }
        skill_List.push_back(std::move(skill));
    }
}

std::shared_ptr<Profession> SkillManager::FindProfession(std::int32_t id) const {
    const auto found =
        std::find_if(profession_List.begin(), profession_List.end(),
                     [id](const auto& profession) { return profession->professionType->ID == id; });
    return found == profession_List.end() ? nullptr : *found;
}

std::optional<UpgradePrice> SkillManager::UpgradePriceCal(const Profession& profession) const {
    return UpgradePrice::NextLevelCost(profession.upgradePrice_List,
                                       profession.professionSave->Level);
}

std::shared_ptr<Profession> SkillManager::MissingPrerequisite(const Profession& profession) const {
    for (const std::int32_t id : TextSyntax::ParseIdList(profession.professionType->Condition)) {
        const auto before = FindProfession(id);
        // An id that matches no profession is skipped and so blocks nothing. A prerequisite at
        // level 3 of 5 is returned at once, without looking at later ids.
        if (before && before->professionSave->Level < before->professionType->MaxLevel) {
            return before;
        }
    }
    return nullptr;
}

bool SkillManager::PrerequisitesMet(const Profession& profession) const {
    const auto missing = MissingPrerequisite(profession);
    if (missing) {
        if (const auto remind = RemindManager::instance) {
            remind->PanelDetermineShow("前置职业[" + missing->professionType->Name + "]未满级",
                                       [](bool) {});
        }
    }
    return !missing;
}

void SkillManager::UpgradeProfession(Profession& profession) {
    ProfessionSave& save = *profession.professionSave;
    const auto power = PowerManager::instance;
    if (!power || save.Level >= profession.professionType->MaxLevel) {
        return;
    }
    // Prerequisites count only for the step from 0 to 1. A profession already learned can rise
    // further even if a prerequisite has dropped since.
    if (save.Level <= 0 && !PrerequisitesMet(profession)) {
        return;
    }
    const auto cost = UpgradePriceCal(profession);
    if (!cost || !power->CanPay(*cost)) {
        return;
    }
    // The price belongs to the level held before the increment. The save's total goes along
    // because ResetOnce later refunds from it.
    power->Pay(*cost, save.totalUpgradePrice);
    ++save.Level;
    profession.AttributeUpdate();
    if (profession.professionSlot) {
        profession.professionSlot->UpdateSlot();
    }
    power->AttributeUpdate(true);
}

void SkillManager::ResetProfession(Profession& profession, bool needPowerTip) {
    if (profession.professionSave->Level <= 0) {
        return;
    }
    // Follow-up lists may loop back; each profession is reset at most once per reset.
    std::set<const Profession*> reset;
    ResetOnce(profession, reset);
    // One refresh after the whole chain is enough, since ResetOnce itself does not ask for one.
    const auto power = PowerManager::instance;
    if (needPowerTip && power) {
        power->AttributeUpdate(true);
    }
}

void SkillManager::ResetOnce(Profession& profession, std::set<const Profession*>& reset) {
    // Marked before the recursion so that a loop ends. If A and B name each other, resetting A
    // enters B, which finds A marked and resets itself; then A finishes.
    reset.insert(&profession);
    for (const std::int32_t id :
         TextSyntax::ParseIdList(profession.professionType->AfterProfession)) {
        const auto after = FindProfession(id);
        if (after && after->professionSave->Level > 0 && !reset.contains(after.get())) {
            ResetOnce(*after, reset);
        }
    }
    ProfessionSave& save = *profession.professionSave;
    if (const auto power = PowerManager::instance) {
        // The refund reads the total, so it has to come before the Clear below.
        power->Refund(save.totalUpgradePrice);
    }
    save.Level = 0;
    profession.keptLevel.reset();
    save.totalUpgradePrice.Clear();
    profession.AttributeUpdate();
    if (profession.professionSlot) {
        profession.professionSlot->UpdateSlot();
    }
}

std::vector<std::shared_ptr<ProfessionSave>> SkillManager::ProfessionSaves() const {
    return SavesToWrite(profession_List, &Profession::professionSave, unclaimedProfessionSave_List);
}

std::vector<std::shared_ptr<SkillSave>> SkillManager::SkillSaves() const {
    return SavesToWrite(skill_List, &Skill::skillSave, unclaimedSkillSave_List);
}
