#pragma once

namespace platform {
class Button;
class GameObject;
class Slider;
}  // namespace platform

class BattlePanel;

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
        // From a battle lost to where the party grows, as the menu's 背包 and 职业 lead.
        platform::Button& defeatBag;
        platform::Button& defeatSkill;
    };

    // Builds the screen, its wired buttons and the world backdrop behind the battle.
    static Parts Build(platform::GameObject& uiCanvas);
};
