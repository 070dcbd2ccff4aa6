#pragma once

namespace platform {
class Scene;
}

// A stand-in first scene: the house colours, a title, and widgets to try the window with.
class DemoScene {
public:
    static void Build(platform::Scene& scene);
};
