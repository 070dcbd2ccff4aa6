#pragma once

namespace platform {
class GameObject;
}

class AdventureManager;
class BattlePanel;
class ButtonPanel;
class CharacterEquipmet;

// The frame around the game scene's screens: the top bar with the settings button, the bottom
// menu bar and the main screens between them.
class MainMenu {
public:
    MainMenu() = delete;

    static constexpr float topBarHeight = 90;
    static constexpr float menuBarHeight = 140;

    static ButtonPanel& Build(platform::GameObject& uiCanvas, BattlePanel& battlePanel,
                              AdventureManager& adventures, CharacterEquipmet& hero);
};
