#pragma once

#include <cstdint>

#include "DataBase/DataBaseID.h"

namespace testsupport {

// Rows of the shipped content picked by what a test needs of them, for tests where any row of
// that kind would do, so that a change of the content breaks only the tests about it. Each
// throws naming what the content lacks.
class ShippedContent {
public:
    static const DataBaseID& Rows();

    // A material (an item that is no equipment).
    static const ItemType& Material();
    static const ItemType& Equipment();
    // A piece of equipment that decomposes into materials; `Yield` is the first it gives.
    static const ItemType& EquipmentThatDecomposes();
    static std::int32_t Yield(const ItemType& piece);
    // A profession that needs no other first.
    static const ProfessionType& BaseProfession();
    // The stage a new game opens with.
    static const AdventureType& FirstStage();
};

}  // namespace testsupport
