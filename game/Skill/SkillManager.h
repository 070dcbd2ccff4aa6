#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "DataBase/DataBaseID.h"
#include "DataBase/ItemContext.h"
#include "DataBase/Profession.h"
#include "DataBase/Skill.h"
#include "DataBase/UpgradePrice.h"
#include "Managers/Manager.h"
#include "Static/Settings.h"
#include "platform/core/GameObject.h"

// Owner of the hero's professions and skills and of the equipped-skill slots.
class SkillManager : public Manager<SkillManager> {
public:
    // Entry i holds the skill whose saved index is i + 1; the profession screen seats them.
    std::array<std::shared_ptr<Skill>, Settings::skillCount> skill_Arr{};
    std::shared_ptr<const DataBaseID> dataBaseID;
    // Where the items built here find the scene's managers; set by the scene builder.
    platform::Ref<const ItemContext> itemContext;
    // The save record's lists as read at start.
    std::vector<std::shared_ptr<ProfessionSave>> professionSave_List;
    std::vector<std::shared_ptr<SkillSave>> skillSave_List;
    std::vector<std::shared_ptr<Profession>> profession_List;
    std::vector<std::shared_ptr<Skill>> skill_List;
    // Saves that no record of the current content claimed, written back unchanged.
    std::vector<std::shared_ptr<ProfessionSave>> unclaimedProfessionSave_List;
    std::vector<std::shared_ptr<SkillSave>> unclaimedSkillSave_List;

    void Init();
    // One level up if allowed and affordable; learning it first needs every prerequisite at
    // its maximum, else the player is told which one is not.
    void UpgradeProfession(Profession& profession);
    std::optional<UpgradePrice> UpgradePriceCal(const Profession& profession) const;
    // Back to level 0 with the profession experience and coin refunded, follow-ups first.
    void ResetProfession(Profession& profession, bool needPowerTip);
    std::vector<std::shared_ptr<Profession>>& GetProfessionList() { return profession_List; }
    std::vector<std::shared_ptr<Skill>>& GetSkillList() { return skill_List; }
    std::shared_ptr<Profession> FindProfession(std::int32_t id) const;
    // The first profession that must be at its highest level before this one is learned and is
    // not yet; null when the profession may be learned.
    std::shared_ptr<Profession> MissingPrerequisite(const Profession& profession) const;

    // What the next save writes: the runtime records' saves in list order, then the unclaimed.
    std::vector<std::shared_ptr<ProfessionSave>> ProfessionSaves() const;
    std::vector<std::shared_ptr<SkillSave>> SkillSaves() const;

protected:
    void StartStep() override;

private:
    void BuildProfessions();
    void BuildSkills();
    bool PrerequisitesMet(const Profession& profession) const;
    void ResetOnce(Profession& profession, std::set<const Profession*>& reset);
};
