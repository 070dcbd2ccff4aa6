#pragma once

namespace platform {
class GameObject;
}

#include "Scenes/BattleScreen.h"

class AdventureManager;
class ButtonPanel;
class CharacterEquipmet;

// The frame around the game scene's screens: the top bar with the settings button, the bottom
// menu bar and the main screens between them, and the new player's guide over them.
class MainMenu {
public:
    MainMenu() = delete;

    static constexpr float topBarHeight = 90;
    static constexpr float menuBarHeight = 140;

    static ButtonPanel& Build(platform::GameObject& uiCanvas, const BattleScreen::Parts& battle,
                              AdventureManager& adventures, CharacterEquipmet& hero);
};
