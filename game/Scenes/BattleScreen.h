#pragma once

#include <cstdint>
#include <string>

#include "platform/core/RectTransform.h"

namespace platform {
class GameObject;
class Slider;
}  // namespace platform

class BattlePanel;
class BattleUnitSlot;

// The battle screen's widget tree on the UI canvas, parked off screen until a battle starts.
class BattleScreen {
public:
    BattleScreen() = delete;

    struct Parts {
        BattlePanel& panel;
        // Shared by every boss of a battle.
        platform::Slider& bossBar;
    };

    // Builds the screen, its wired buttons and the world backdrop behind the battle.
    static Parts Build(platform::GameObject& uiCanvas);

    // A framed head of fighter `id` (0 the hero), the look its rig wears.
    static BattleUnitSlot& BuildPortrait(platform::GameObject& parent, const std::string& name,
                                         std::int32_t id, const platform::RectTransform& rect);
};
