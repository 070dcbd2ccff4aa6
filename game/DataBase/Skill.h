#pragma once

#include <memory>

#include "DataBase/SkillSave.h"
#include "DataBase/SkillType.h"
#include "DataBase/SpriteRef.h"

class Profession;

class Skill {
public:
    std::shared_ptr<const SkillType> skillType;
    std::shared_ptr<SkillSave> skillSave;
    SpriteRef icon;
    // The owning profession named by BelongTo; not owned (both live as long as their manager),
    // null when no profession has that id.
    Profession* profession = nullptr;

    Skill(std::shared_ptr<const SkillType> type, std::shared_ptr<SkillSave> save);
};
