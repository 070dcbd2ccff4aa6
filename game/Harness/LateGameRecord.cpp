/*
 * Builds a save record of an advanced game from the database content alone. It uses no clock and
 * no random numbers, so the same content gives the same record. The bag is filled first, then one
 * save is added for each stage, appearance part, profession, skill and companion row.
 */
#include "Harness/LateGameRecord.h"

#include <set>
#include <string>

#include "Static/ItemEnum.h"

namespace {

constexpr int kFullBag = 200;
constexpr int kParty = 3;

// The place alone varies the piece: its level cycles through 0..19, every third piece is new, and
// the first rolled value and first main value grow with it. Types and values are parallel arrays,
// so their order must match.
std::shared_ptr<ItemSave> Piece(const ItemType& row, int place, bool worn) {
    auto piece = std::make_shared<ItemSave>(row.ID, 1, place % 20, worn, place % 3 == 0);
    piece->AttributeType_Arr = {AttributeType::critical, AttributeType::hp, AttributeType::attack,
                                AttributeType::dodge};
    piece->AttributeValue_Arr = {1.1f + static_cast<float>(place), 10.5f, 3.25f, 0.7f};
    piece->MainAttributeTypes = {AttributeType::attack, AttributeType::attack_per};
    piece->MainAttributeValues = {120.0f + static_cast<float>(place), 10.0f};
    return piece;
}

void FillBag(const DataBaseID& content, J_Data& record) {
    std::vector<const ItemType*> equipment;
    for (const auto& row : content.ItemDB) {
        if (row->Type == static_cast<std::int32_t>(ItemEnum::Equipment)) {
            equipment.push_back(row.get());
        }
    }
    // The first piece of each worn kind is on: a helmet, armour, gloves, boots, a shield and a
    // one-handed weapon fill the six slots.
    const std::set<std::string> wornKinds = {"Helmet", "Armor",  "Gloves",
                                             "Boots",  "Shield", "Melee1H"};
    std::set<std::string> worn;
    // Rows are reused in turn: with 3 equipment rows, places 0, 3 and 6 share the first. The empty
    // test also guards the modulo against zero, leaving the bag empty.
    for (int place = 0; place < kFullBag && !equipment.empty(); ++place) {
        const ItemType& row = *equipment[static_cast<std::size_t>(place) % equipment.size()];
        // insert reports true only for the first piece of a kind, so later ones stay in the bag
        // unworn.
        const bool wear =
            wornKinds.contains(row.AppearanceType) && worn.insert(row.AppearanceType).second;
        record.itemSave_List.push_back(Piece(row, place, wear));
    }
}

// For "12;15" the first pass reads 12 and moves start to 3; the second finds no separator, uses
// the text's end and reads 15. An empty text gives no skills, and a piece that isn't a number
// makes stoi throw.
std::vector<SkillSave> CompanionSkills(const CompanionType& row) {
    std::vector<SkillSave> skills;
    std::size_t start = 0;
    while (start < row.Skill.size()) {
        const auto end = std::min(row.Skill.find(';', start), row.Skill.size());
        skills.push_back(SkillSave{std::stoi(row.Skill.substr(start, end - start)), 0, 0});
        start = end + 1;
    }
    return skills;
}

}  // namespace

J_Data LateGameRecord(const DataBaseID& content) {
    J_Data record;
    record.lastSaveTime = "2026/12/23 5:53:08";
    // Lies 68 seconds before the save time.
    record.lastGainTime = "2026/12/23 5:52:00";
    // Larger than 32 bits can hold.
    record.coin = 123456789012;
    FillBag(content, record);
    for (const auto& stage : content.AdventureDB) {
        record.adventureSave_List.push_back(
            std::make_shared<AdventureSave>(AdventureSave{stage->ID, stage->ID % 4}));
    }
    for (const auto& part : content.AppearanceDB) {
        record.appearanceSave_List.push_back(
            std::make_shared<AppearanceSave>(AppearanceSave{part->ID, true, false}));
    }
    for (const auto& row : content.ProfessionDB) {
        auto profession = std::make_shared<ProfessionSave>();
        profession->ID = row->ID;
        // Integer division, so a maximum of 25 gives 12; this stays within the 0..MaxLevel range
        // that Profession requires.
        profession->Level = row->MaxLevel / 2;
        profession->totalUpgradePrice.countPrice = {1000L * row->MaxLevel, 0, 50000L};
        record.professionSave_List.push_back(profession);
    }
    for (const auto& skill : content.SkillDB) {
        record.skillSave_List.push_back(
            std::make_shared<SkillSave>(SkillSave{skill->ID, skill->MaxLevel, 0}));
    }
    for (const auto& row : content.CompanionDB) {
        auto companion = std::make_shared<CompanionSave>();
        // Read before the push below, so it counts the companions already added: the first three
        // get index 1, 2 and 3, the others 0.
        const int seated = static_cast<int>(record.companionSave_List.size());
        companion->ID = row->ID;
        companion->Level = row->MaxLevel / 2;
        companion->index = seated < kParty ? seated + 1 : 0;
        companion->skillSave_List = CompanionSkills(*row);
        record.companionSave_List.push_back(companion);
    }
    return record;
}
