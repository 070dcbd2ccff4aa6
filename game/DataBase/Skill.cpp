/*
 * Builds a skill from its row and save, throwing when either is null, so construction never leaves
 * them unset.
 */
#include "DataBase/Skill.h"

#include <stdexcept>
#include <utility>

Skill::Skill(std::shared_ptr<const SkillType> type, std::shared_ptr<SkillSave> save)
    : skillType(std::move(type)), skillSave(std::move(save)) {
    if (!skillType || !skillSave) {
        throw std::invalid_argument("a skill needs its row and its save");
    }
}
