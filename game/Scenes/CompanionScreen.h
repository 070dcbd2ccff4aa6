#pragma once

namespace platform {
class GameObject;
}

class CompanionPanel;

// The companion screen with its party places and information panel, and the template of its
// companion cards.
class CompanionScreen {
public:
    CompanionScreen() = delete;

    static CompanionPanel& Build(platform::GameObject& screenArea);
    static void RegisterPrefabs();
};
