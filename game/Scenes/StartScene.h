#pragma once

namespace platform {
class Scene;
}

// The start scene in code: the title, the sign-in and start buttons, the saves, announcement
// and loading panels, and the scene's own notifications and music.
class StartScene {
public:
    StartScene() = delete;

    static constexpr int index = 0;

    static void Build(platform::Scene& scene);
};
