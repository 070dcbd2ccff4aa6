#pragma once

namespace platform {
class GameObject;
}

class AppearancePanel;

// The wardrobe the bag screen opens over itself: kind toggles, the grid of parts, the hero's
// head, the hair and helmet switches and the colour panel.
class AppearanceScreen {
public:
    AppearanceScreen() = delete;

    // Covers `bagScreen` when shown; build it after the bag's own content.
    static AppearancePanel& Build(platform::GameObject& bagScreen);
    // The bag's button that opens the wardrobe.
    static void AddOpenButton(platform::GameObject& bagScreen, AppearancePanel& panel);
};
