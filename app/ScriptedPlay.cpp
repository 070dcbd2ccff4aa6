/*
 * Runs one script against a headless or a windowed host and turns the result into an exit status.
 * Run builds the host from a Launcher, which starts the game, and from QuitSignal::Raised as the
 * stop test; Play then takes the host through the optional opening and the script's steps. The
 * launcher carries the only state kept between launches, the scene to load next.
 */
#include "ScriptedPlay.h"

#include <iostream>
#include <memory>
#include <utility>

#include "GameWindow.h"
#include "Managers/GameManager.h"
#include "QuitSignal.h"
#include "Scenes/StartScene.h"
#include "platform/backend/headless/HeadlessScriptHost.h"
#include "platform/backend/sdl/SdlApp.h"
#include "platform/backend/sdl/SdlScriptHost.h"
#include "platform/backend/sdl/WindowlessFontMetrics.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptPlayer.h"
#include "platform/ui/UiInput.h"

namespace {

constexpr double kFixedStep = 1.0 / 60;

// Every launch, a restart's too, forgets what the last run left in the process; the first opens
// on `firstScene`, each later one on the start scene.
std::function<void()> Launcher(int firstScene) {
    return [scene = firstScene]() mutable {
        // What the last run left is cleared before the load, so that the new scene does not start
        // from it.
        GameManager::ResetProcessValues();
        platform::Time::Reset();
        platform::UiInput::Forget();
        // The exchange hands out `firstScene` once and leaves the start scene's index behind,
        // which is why the lambda is mutable.
        platform::SceneManager::LoadScene(std::exchange(scene, StartScene::index));
    };
}

int Play(platform::ScriptHost& host, const platform::Script& script,
         const std::function<void()>& opening) {
    if (opening) {
        // The opening may look for objects of the first scene, as the battle's does, so one frame
        // runs before it.
        host.Frame();
        opening();
    }
    // Only a ScriptError from the steps becomes status 1 here. Other exceptions, and whatever the
    // opening throws, go on to the caller.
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

int ScriptedPlay::Run(const platform::Script& script, bool headless, int firstScene,
                      const std::function<void()>& opening,
                      std::optional<platform::WindowSize> size) {
    if (headless) {
        platform::HeadlessScriptHost host(kFixedStep, Launcher(firstScene), QuitSignal::Raised, [] {
            return std::make_unique<platform::WindowlessFontMetrics>();
        });
        if (size) {
            // Resized before Play, so that the first frame already has the wanted size.
            host.Resize(size->width, size->height);
        }
        return Play(host, script, opening);
    }
    platform::WindowOptions options = GameWindow();
    if (size) {
        options.width = size->width;
        options.height = size->height;
    }
    // The host works on the app, so the app is declared first and destroyed last.
    platform::SdlApp app(options);
    platform::SdlScriptHost host(app, Launcher(firstScene), QuitSignal::Raised);
    return Play(host, script, opening);
}
