#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Scene.h"

namespace platform {

// Progress of a scene loaded in the background. Its objects are built once `progress` reaches
// 0.9; the switch waits while `allowSceneActivation` is false.
struct AsyncOperation {
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// The scenes of the game by index, and the one that runs. A scene is built by a builder
// function (the scene editor in code).
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(int index, std::string name, Builder builder);

    // Switches at once, or at the start of the next frame when called during one.
    static void LoadScene(int index);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);

    static Scene* ActiveScene();
    static int ActiveSceneIndex();

    // Any due scene switch, then one frame of the active scene.
    static void Tick(double realSeconds, const std::function<void()>& draw = {});

    static void SendApplicationPause(bool paused);
    // OnApplicationQuit reaches every behaviour, then everything is torn down.
    static void Quit();
    // The game asks to end; the frame loop sees it and quits.
    static void RequestQuit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    // Tears down without quit callbacks and forgets the registered scenes (tests).
    static void Reset();

private:
    static std::unique_ptr<Scene> Build(int index);
    static void Activate(std::unique_ptr<Scene> scene, int index);
    static void AdvanceLoading();

    static inline bool quitRequested_ = false;
};

}  // namespace platform
