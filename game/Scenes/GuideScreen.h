#pragma once

namespace platform {
class GameObject;
}

class NewPlayerGuide;

// The new player's guide over the game scene's screens: its pointer, hidden until it points,
// with the skip button. The caller hands it the buttons it points at.
class GuideScreen {
public:
    GuideScreen() = delete;

    // The guide's object on the UI canvas.
    static constexpr const char* objectName = "NewPlayerGuide";

    static NewPlayerGuide& Build(platform::GameObject& uiCanvas);
};
