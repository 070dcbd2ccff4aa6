#pragma once

namespace platform {
class GameObject;
}

class AdventurePanel;

// The adventure screen with its information panel, and the template of its stage slots.
class AdventureScreen {
public:
    AdventureScreen() = delete;

    static AdventurePanel& Build(platform::GameObject& screenArea);
    static void RegisterPrefabs();
};
