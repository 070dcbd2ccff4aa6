#pragma once

namespace platform {
class GameObject;
}

class AppearancePanel;
class CharacterEquipmet;

// The wardrobe the bag screen opens over itself: kind toggles, the grid of parts, the whole
// hero, the hair and helmet switches and the colour panel.
class AppearanceScreen {
public:
    AppearanceScreen() = delete;

    // Covers `bagScreen` when shown; build it after the bag's own content. Its figure follows
    // the looks and weapons of `hero`.
    static AppearancePanel& Build(platform::GameObject& bagScreen, CharacterEquipmet& hero);
    // The bag's button that opens the wardrobe, at the right end of its `toolBar`: under the
    // bag's panels, which cover it as they cover the rest of the bag.
    static void AddOpenButton(platform::GameObject& toolBar, AppearancePanel& panel);
};
