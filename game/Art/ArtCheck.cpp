/*
 * Walks the content tables and turns each checked Path that leads to nothing into a ContentError,
 * without stopping at the first. Errors come out in the order materials, professions, skills,
 * enemies, and an empty result means each checked path was found.
 */
#include "Art/ArtCheck.h"

#include <string>

#include "Art/MonsterLooks.h"
#include "platform/art/ArtError.h"
#include "platform/resources/Resources.h"

namespace {

template <typename Row>
void CheckIcons(const std::vector<std::shared_ptr<const Row>>& rows, const char* list,
                const std::string& prefix, std::vector<ContentError>& errors) {
    for (const auto& row : rows) {
        if (!platform::Resources::LoadSprite(prefix + row->Path)) {
            errors.emplace_back(list, std::to_string(row->ID), "Path",
                                "no picture \"" + prefix + row->Path + "\"");
        }
    }
}

}  // namespace

std::vector<ContentError> CheckArt(const DataBaseID& db) {
    std::vector<ContentError> errors;
    std::vector<std::shared_ptr<const ItemType>> materials;
    for (const auto& item : db.ItemDB) {
        // Equipment shows the rig's icons, which the wardrobe checks.
        if (item->Type == 0) {
            materials.push_back(item);
        }
    }
    CheckIcons(materials, "ItemDB", "Icon/Item/", errors);
    CheckIcons(db.ProfessionDB, "ProfessionDB", "Icon/Profession/", errors);
    CheckIcons(db.SkillDB, "SkillDB", "Icon/Skill/", errors);
    for (const auto& enemy : db.EnemyDB) {
        try {
            if (!MonsterLooks::Find(enemy->Path)) {
                errors.emplace_back("EnemyDB", std::to_string(enemy->ID), "Path",
                                    "no monster look \"" + enemy->Path + "\"");
            }
        } catch (const platform::ArtError& error) {
            // A failure to load the shipped looks is remembered and thrown again at each Find, so
            // one broken definition gives the same message for each enemy.
            errors.emplace_back("EnemyDB", std::to_string(enemy->ID), "Path", error.what());
        }
    }
    return errors;
}
