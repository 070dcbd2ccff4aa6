#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Static/AttributeType.h"

// The saved state of one stack or one piece of equipment.
struct ItemSave {
    std::int32_t ID = 0;
    std::int32_t Count = 0;
    std::int32_t Level = 0;
    bool isEquiped = false;
    bool isNew = false;
    std::vector<AttributeType> AttributeType_Arr = std::vector<AttributeType>(4);
    std::vector<float> AttributeValue_Arr = std::vector<float>(4);
    std::vector<AttributeType> MainAttributeTypes = std::vector<AttributeType>(2);
    std::vector<float> MainAttributeValues = std::vector<float>(2);

    ItemSave() = default;
    ItemSave(std::int32_t ID, std::int32_t Count, std::int32_t Level, bool isEquiped, bool isNew);

    // Turns this record into a new stack or piece modelled on `save`; a piece gets the main
    // attributes of its kind and four freshly rolled ones. Throws ContentError when
    // `appearanceType` names no kind.
    void SetItemSave(const ItemSave& save, std::int32_t SaveCount, bool isEquipment,
                     const std::string& appearanceType);
};
