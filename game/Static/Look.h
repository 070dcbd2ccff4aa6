#pragma once

#include "platform/render/Color.h"

// The game's palette and type sizes (reference pixels), shared by every screen so that
// screens built by different hands look like one game.
struct Look {
    static constexpr platform::Color slate{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 1};
    static constexpr platform::Color raisedSlate{0x2A / 255.0f, 0x30 / 255.0f, 0x42 / 255.0f, 1};
    static constexpr platform::Color borderGold{0xC8 / 255.0f, 0xA4 / 255.0f, 0x5A / 255.0f, 1};
    static constexpr platform::Color highlightGold{252 / 255.0f, 228 / 255.0f, 132 / 255.0f, 1};
    static constexpr platform::Color learnedYellow{251 / 255.0f, 244 / 255.0f, 190 / 255.0f, 1};
    static constexpr platform::Color notLearnedGrey{190 / 255.0f, 181 / 255.0f, 182 / 255.0f, 1};
    static constexpr platform::Color dimming{0, 0, 0, 0.6f};
    // The party's hp, over a fighter and under its head on the battle screen.
    static constexpr platform::Color partyHp{0.25f, 0.8f, 0.3f, 1};
    // The fill of the tab, toggle or menu button that is chosen now.
    static constexpr platform::Color selectedFill{0.42f, 0.34f, 0.16f, 1};

    static constexpr float border = 2;
    static constexpr float smallSize = 20;    // names on slots, their marks, a footnote
    static constexpr float tileSize = 22;     // the texts of a wardrobe tile
    static constexpr float captionSize = 24;  // the top bar's captions
    static constexpr float listSize = 26;     // the bag's attribute lists
    static constexpr float bodySize = 28;
    static constexpr float countSize = 32;  // how many a slot holds
    static constexpr float buttonSize = 34;
    static constexpr float titleSize = 40;
    static constexpr float starSize = 52;  // a stage tile's stars
    static constexpr float bannerSize = 56;
    static constexpr float bigStarSize = 88;              // the stars a victory gives
    static constexpr float logoSize = bannerSize * 1.6f;  // the game's name on the start screen
    static constexpr float signSize = 120;                // the sign of an empty party place
};
