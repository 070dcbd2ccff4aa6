#pragma once

namespace platform {
class Scene;
}

// The game scene in code: its objects, their tags, and the managers in start order.
class GameScene {
public:
    GameScene() = delete;

    static constexpr int index = 1;

    static void Build(platform::Scene& scene);
};
