#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DataBase/AdventureType.h"
#include "DataBase/AppearanceType.h"
#include "DataBase/CompanionType.h"
#include "DataBase/EnemyType.h"
#include "DataBase/ItemType.h"
#include "DataBase/ProfessionType.h"
#include "DataBase/ShopType.h"
#include "DataBase/SkillType.h"
#include "platform/core/Json.h"

// The game's content, loaded once and shared read-only by every manager.
struct DataBaseID {
    std::vector<std::shared_ptr<const ItemType>> ItemDB;
    std::vector<std::shared_ptr<const AppearanceType>> AppearanceDB;
    std::vector<std::shared_ptr<const AdventureType>> AdventureDB;
    std::vector<std::shared_ptr<const ProfessionType>> ProfessionDB;
    std::vector<std::shared_ptr<const SkillType>> SkillDB;
    std::vector<std::shared_ptr<const CompanionType>> CompanionDB;
    std::vector<std::shared_ptr<const EnemyType>> EnemyDB;
    std::vector<std::shared_ptr<const ShopType>> ShopDB;

    // Every list must be present (it may be empty) and every row must carry every field with its
    // type; anything else is a ContentError naming the list, the row and the field.
    static DataBaseID FromJson(const platform::Json& json);
    // Also a ContentError, naming `source`, when the text is not JSON or nests deeper than
    // content ever does.
    static DataBaseID FromText(std::string_view text, const std::string& source);
    // Also a ContentError when the file cannot be read.
    static DataBaseID LoadFile(const std::filesystem::path& file);
};
