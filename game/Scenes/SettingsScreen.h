#pragma once

namespace platform {
class GameObject;
}

class SettingsPanel;

// The settings panel with its sliders, switch and buttons, hidden until opened; both scenes
// build it on their UI canvas.
class SettingsScreen {
public:
    SettingsScreen() = delete;

    static SettingsPanel& Build(platform::GameObject& uiCanvas);
};
