#pragma once

// Registers the game's scenes and prefab templates and connects the game's services to the
// notification layer. The app and the scene tests call it before loading a scene.
class SceneSetup {
public:
    SceneSetup() = delete;

    static void RegisterAll();
    // The scene the app opens on.
    static int FirstScene();
};
