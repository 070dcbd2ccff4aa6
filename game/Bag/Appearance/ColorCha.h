#pragma once

#include <cstdint>
#include <vector>

#include "Static/AppearanceEnum.h"
#include "platform/render/Color.h"

// The hero's colours and chosen parts, as the save keeps them.
struct ColorCha {
    platform::Color32 hairColor{251, 80, 0, 255};
    platform::Color32 eyesColor{0, 200, 255, 255};
    platform::Color32 beardColor{255, 255, 255, 255};
    // The chosen part id per AppearanceEnum kind (None has no entry); 0 is nothing chosen yet.
    std::vector<std::int32_t> appearanceID =
        std::vector<std::int32_t>(static_cast<std::size_t>(AppearanceEnum::None));
    bool isFullHair = false;
    bool isHideHelmet = false;
};
