#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Static/AttributeType.h"
#include "platform/render/Color.h"

// How an item's quality (`Status` of its row) shows: the text of the item panel, the frame
// sprite and the background colour of the tile.
struct ItemQuality {
    const char* text;
    const char* frame;
    platform::Color back;

    // None for a status outside the table: the widgets keep what they showed.
    static std::optional<ItemQuality> Of(std::int32_t status);
};

// An attribute value as the bag writes it: percent kinds with one decimal and "%", the others
// rounded to whole numbers.
std::string AttributeValueText(AttributeType type, float value);
