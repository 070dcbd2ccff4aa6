#pragma once

namespace platform {
class GameObject;
class Slider;
}  // namespace platform

class BattlePanel;

namespace platform {
class Button;
}

// The battle screen's widget tree on the UI canvas, parked off screen until a battle starts.
class BattleScreen {
public:
    BattleScreen() = delete;

    struct Parts {
        BattlePanel& panel;
        // Shared by every boss of a battle.
        platform::Slider& bossBar;
        // Back from a battle won or lost.
        platform::Button& victoryExit;
        platform::Button& defeatExit;
    };

    // Builds the screen, its wired buttons and the world backdrop behind the battle.
    static Parts Build(platform::GameObject& uiCanvas);
};
