/*
 * Pairs each companion type in the content with its save, then raises or resets levels against the
 * player's currencies. StartStep copies the content and the saved list from GameManager, which has
 * to exist by then, and BuildCompanions makes one companion per type. Companions share their save
 * objects, so a level changed here is what CompanionSaves later hands over. Each level change
 * settles the currencies through PowerManager first, then refreshes the companion, its card and
 * the overall power.
 */
#include "Companion/CompanionManager.h"

#include <algorithm>

#include "Bag/Appearance/AppearanceManager.h"
#include "Companion/CompanionSlot.h"
#include "DataBase/TextSyntax.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "Managers/SaveClaim.h"
#include "Skill/SkillManager.h"
#include "platform/rig/LookText.h"

namespace {

// Makes one SkillSave per id of the type's skill list, in that order; BuildCompanions follows the
// same order.
std::shared_ptr<CompanionSave> NewSave(const CompanionType& type) {
    auto save = std::make_shared<CompanionSave>();
    save->ID = type.ID;
    for (const std::int32_t skillId : TextSyntax::ParseIdList(type.Skill)) {
        save->skillSave_List.push_back(SkillSave{skillId, 0, 0});
    }
    return save;
}

// Null without a skill manager or when the hero has no skill of that id.
std::shared_ptr<Skill> HeroSkill(std::int32_t id) {
    const auto skills = SkillManager::instance;
    if (!skills) {
        return nullptr;
    }
    const auto found = std::find_if(skills->skill_List.begin(), skills->skill_List.end(),
                                    [id](const auto& skill) { return skill->skillType->ID == id; });
    return found == skills->skill_List.end() ? nullptr : *found;
}

void UpdateSlot(const Companion& companion) {
    if (companion.companionSlot) {
        companion.companionSlot->UpdateSlot();
    }
}

}  // namespace

void CompanionManager::StartStep() {
    auto& game = *GameManager::instance;
    dataBaseID = game.dataBaseID;
    companionSave_List = game.globalData.companionSave_List;
    BuildCompanions();
}

void CompanionManager::BuildCompanions() {
    companion_List.clear();
    // Starts with all non-null saves; those no type claims in the loop stay here and are written
    // back by CompanionSaves.
    unclaimedCompanionSave_List = WithoutNulls(companionSave_List);
    for (const auto& type : dataBaseID->CompanionDB) {
        auto save = Claim(unclaimedCompanionSave_List, type->ID);
        if (!save) {
            save = NewSave(*type);
        }
        const auto keptLevel = KeepLevelAboveMax(save->Level, type->MaxLevel);
        auto companion = std::make_shared<Companion>(type, save, itemContext);
        companion->keptLevel = keptLevel;
        for (const SkillSave& skill : save->skillSave_List) {
            // A null is pushed too, so entry i always belongs to skillSave_List[i].
            companion->skill_List.push_back(HeroSkill(skill.ID));
        }
        companion_List.push_back(std::move(companion));
    }
}

std::optional<UpgradePrice> CompanionManager::UpgradePriceCal(const Companion& companion) const {
    return UpgradePrice::NextLevelCost(companion.upgradePrice_List, companion.companionSave->Level);
}

void CompanionManager::UpgradeCompanion(Companion& companion) {
    CompanionSave& save = *companion.companionSave;
    const auto power = PowerManager::instance;
    if (!power || save.Level >= companion.companionType->MaxLevel) {
        return;
    }
    const auto cost = UpgradePriceCal(companion);
    if (!cost || !power->CanPay(*cost)) {
        return;
    }
    // The cost was worked out for the current level, so payment comes before the increment. Pay
    // also receives the total that ResetCompanion refunds.
    power->Pay(*cost, save.totalUpgradePrice);
    ++save.Level;
    companion.AttributeUpdate();
    UpdateSlot(companion);
    power->AttributeUpdate(true);
}

void CompanionManager::ResetCompanion(Companion& companion) {
    CompanionSave& save = *companion.companionSave;
    if (save.Level <= 0) {
        return;
    }
    const auto power = PowerManager::instance;
    if (power) {
        // The refund reads the total, so it has to run before Clear.
        power->Refund(save.totalUpgradePrice);
    }
    save.Level = 0;
    companion.keptLevel.reset();
    save.totalUpgradePrice.Clear();
    companion.AttributeUpdate();
    UpdateSlot(companion);
    if (power) {
        power->AttributeUpdate(true);
    }
}

platform::CharacterRig* CompanionManager::GetCharacter(std::string_view text) {
    const auto appearance = AppearanceManager::instance;
    if (!character_Default || !appearance || !appearance->spriteCollection) {
        return nullptr;
    }
    // Overwrites the one shared rig, so the returned look holds only until the next load.
    platform::LookText::Read(text, *character_Default, *appearance->spriteCollection);
    return character_Default.get();
}

std::vector<std::shared_ptr<CompanionSave>> CompanionManager::CompanionSaves() const {
    return SavesToWrite(companion_List, &Companion::companionSave, unclaimedCompanionSave_List);
}
