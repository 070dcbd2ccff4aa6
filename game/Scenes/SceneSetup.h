#pragma once

// Registers the game's scenes and prefab templates. The app and the scene tests call it before
// loading a scene.
class SceneSetup {
public:
    SceneSetup() = delete;

    static void RegisterAll();
    // The scene the app opens on.
    static int FirstScene();
};
