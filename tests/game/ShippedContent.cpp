/*
 * Picks rows out of the database JSON in the shipped assets folder by scanning one table in order
 * and returning the first row that meets a condition. The pickers share one set of tables, loaded
 * on first use, so the row returned depends on the order of the rows in the JSON. The references
 * point into that set and stay valid until the program ends.
 */
#include "game/ShippedContent.h"

#include <stdexcept>
#include <string>

#include "DataBase/TextSyntax.h"
#include "Static/ItemEnum.h"
#include "platform/resources/ShippedFolder.h"

namespace testsupport {

namespace {

template <class Row, class Wanted>
const Row& First(const std::vector<std::shared_ptr<const Row>>& rows, const char* what,
                 Wanted wanted) {
    for (const auto& row : rows) {
        if (wanted(*row)) {
            return *row;
        }
    }
    throw std::runtime_error(std::string("the shipped content has no ") + what);
}

bool IsEquipment(const ItemType& item) {
    return item.Type == static_cast<std::int32_t>(ItemEnum::Equipment);
}

}  // namespace

const DataBaseID& ShippedContent::Rows() {
    // A load that throws leaves the static uninitialised, so the next call tries again.
    static const DataBaseID rows = DataBaseID::LoadFile(platform::FindShippedFolder("assets") /
                                                        "DataBase" / "DataBaseID.json");
    return rows;
}

const ItemType& ShippedContent::Material() {
    return First(Rows().ItemDB, "material",
                 [](const ItemType& item) { return !IsEquipment(item); });
}

const ItemType& ShippedContent::Equipment() {
    return First(Rows().ItemDB, "equipment", IsEquipment);
}

const ItemType& ShippedContent::EquipmentThatDecomposes() {
    return First(Rows().ItemDB, "equipment that decomposes", [](const ItemType& item) {
        // Requiring a non-empty parsed price is what lets Yield take the first entry of the same
        // text.
        return IsEquipment(item) && !TextSyntax::ParsePrice(item.Price).empty();
    });
}

std::int32_t ShippedContent::Yield(const ItemType& piece) {
    // The price must parse to at least one entry, because front() on an empty list is undefined.
    return TextSyntax::ParsePrice(piece.Price).front().id;
}

const ProfessionType& ShippedContent::BaseProfession() {
    return First(Rows().ProfessionDB, "profession without a condition",
                 [](const ProfessionType& profession) { return profession.Condition.empty(); });
}

const AdventureType& ShippedContent::FirstStage() {
    return First(Rows().AdventureDB, "stage 1-1",
                 [](const AdventureType& stage) { return stage.Chapter == 1 && stage.Num == 1; });
}

}  // namespace testsupport
