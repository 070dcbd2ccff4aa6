#include "ScriptedPlay.h"

#include <iostream>

#include "Managers/GameManager.h"
#include "QuitSignal.h"
#include "Scenes/GameScene.h"
#include "platform/backend/headless/HeadlessScriptHost.h"
#include "platform/backend/sdl/SdlApp.h"
#include "platform/backend/sdl/SdlScriptHost.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptPlayer.h"
#include "platform/ui/UiInput.h"

namespace {

constexpr double kFixedStep = 1.0 / 60;

// As a launch of the program finds things (past the start scene, which no script signs in
// through): what the last run left in the process is forgotten.
void StartGame() {
    GameManager::ResetProcessValues();
    platform::Time::Reset();
    platform::UiInput::Reset();
    platform::SceneManager::LoadScene(GameScene::index);
}

int Play(platform::ScriptHost& host, const platform::Script& script,
         const std::function<void()>& opening) {
    if (opening) {
        host.Frame();
        opening();
    }
    try {
        platform::ScriptPlayer(host, std::cerr).Play(script);
    } catch (const platform::ScriptError& error) {
        std::cerr << error.what() << "\n";
        host.Quit();
        return 1;
    }
    std::cout << "Played " << script.steps().size() << " steps\n";
    return 0;
}

}  // namespace

int ScriptedPlay::Run(const platform::Script& script, bool headless,
                      const std::function<void()>& opening) {
    if (headless) {
        platform::HeadlessScriptHost host(kFixedStep, StartGame, QuitSignal::Raised);
        return Play(host, script, opening);
    }
    platform::SdlApp app;
    platform::SdlScriptHost host(app, StartGame, QuitSignal::Raised);
    return Play(host, script, opening);
}
