/*
 * Maps an item's status to its fixed look and writes attribute values as text for the bag's
 * widgets.
 */
#include "Bag/ItemQuality.h"

#include <array>

#include "Static/NumberText.h"

namespace {

// Scales channels of 0 to 255 to 0 to 1, so 45 becomes about 0.18; alpha is full.
constexpr platform::Color Back(int red, int green, int blue) {
    return {static_cast<float>(red) / 255, static_cast<float>(green) / 255,
            static_cast<float>(blue) / 255, 1};
}

// The position in the table is the status, so the order must not change.
constexpr std::array<ItemQuality, 6> kQualities{{
    {"品质:普通", "Frames/Item/frame0", Back(45, 30, 18)},
    {"品质:优秀", "Frames/Item/frame1", Back(20, 46, 34)},
    {"品质:精良", "Frames/Item/frame2", Back(2, 19, 52)},
    {"品质:幻想", "Frames/Item/frame3", Back(33, 13, 52)},
    {"品质:传说", "Frames/Item/frame4", Back(40, 36, 29)},
    {"品质:神话", "Frames/Item/frame5", Back(39, 10, 8)},
}};

}  // namespace

std::optional<ItemQuality> ItemQuality::Of(std::int32_t status) {
    // With six rows, -1 and 6 both give none.
    if (status < 0 || status >= static_cast<std::int32_t>(kQualities.size())) {
        return std::nullopt;
    }
    return kQualities[static_cast<std::size_t>(status)];
}

// The value is not multiplied by 100: 5 reads "5.0%".
std::string AttributeValueText(AttributeType type, float value) {
    return IsPercentAttribute(type) ? NumberText::Fixed(value, 1) + "%"
                                    : NumberText::Fixed(value, 0);
}
