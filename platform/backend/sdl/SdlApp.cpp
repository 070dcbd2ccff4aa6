/*
 * Runs the game in a window: each turn of the loop handles the waiting events, ticks the scene
 * manager, which is handed Draw() as its draw callback, and then sleeps until the next frame.
 * Event handling changes shown_, paused_ and closeRequested_; plan() turns the first of these,
 * with the display rate and the game's cap, into a frame rate and a decision whether to draw.
 * Quit() saves the window's place and ends the scene, once.
 */
#include "platform/backend/sdl/SdlApp.h"

#include <SDL.h>

#include <optional>

#include "platform/backend/sdl/FontLocator.h"
#include "platform/backend/sdl/FramePacer.h"
#include "platform/backend/sdl/SdlError.h"
#include "platform/core/FrameRate.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {

std::optional<WindowState> RememberedPlace(const WindowOptions& options) {
    if (!options.remember) {
        return std::nullopt;
    }
    // Without a kept state the result is empty; a kept one is first fitted to the displays present
    // now.
    const auto kept = WindowState::Load(WindowState::File());
    return kept ? std::optional(kept->OnDisplays(SdlWindow::Displays())) : std::nullopt;
}

std::unique_ptr<SdlAudioDevice> OpenAudio() {
    // Sound is optional: a device that fails to open is logged, and the null result lets the game
    // run on without one.
    try {
        return std::make_unique<SdlAudioDevice>();
    } catch (const SdlError& error) {
        Log::Warning(error.what());
        return nullptr;
    }
}

}  // namespace

// Initialisation order matters: the renderer takes the window's renderer and the fonts, and plan()
// reads displayRate_ and shown_, so these must be ready before renderer_ and pacer_.
SdlApp::SdlApp(const WindowOptions& options)
    : fonts_(FontLocator::FindChineseFont()),
      window_(options, RememberedPlace(options)),
      renderer_(
          window_.renderer(), fonts_, metrics_,
          window_.software() ? SdlRenderer::Packing::OwnTextures : SdlRenderer::Packing::Pages),
      audio_(OpenAudio()),
      remember_(options.remember),
      displayRate_(FramePacer::DisplayRate()),
      pacer_(plan().framesPerSecond) {
    AudioDevice::Install(audio_.get());
    Screen::width = window_.width();
    Screen::height = window_.height();
    metrics_.MakeLoaded();
}

SdlApp::~SdlApp() {
    // Quitting here, before the members are destroyed, lets the scene go while the window,
    // renderer and audio device still exist. It does nothing if Run() has already quit.
    Quit();
    // Uninstalled only if it is still the current device, so one installed by someone else since
    // is left in place.
    if (AudioDevice::current() == audio_.get()) {
        AudioDevice::Install(nullptr);
    }
}

FramePlan SdlApp::plan() const {
    return FramePlan::For({displayRate_, FrameRate::cap, shown_});
}

void SdlApp::Run(const std::function<bool()>& stop) {
    while (!quit_) {
        PacedFrame();
        // Tested before the wait, so that closing is not held up by the sleep, which lasts up to
        // 0.25 s at the unseen rate.
        if (closeRequested_ || SceneManager::quitRequested() || (stop && stop())) {
            break;
        }
        WaitForNextFrame();
    }
    Quit();
}

double SdlApp::PacedFrame() {
    const double seconds = pacer_.BeginFrame();
    Frame(seconds);
    return seconds;
}

void SdlApp::WaitForNextFrame() {
    // Planned anew after the frame, since its events may have hidden the window and the game may
    // have changed the cap.
    const FramePlan next = plan();
    pacer_.SetRate(next.framesPerSecond);
    // A loop that is not drawing may be woken by an event, such as the one that restores the
    // window.
    pacer_.WaitForNextFrame(!next.draw);
}

void SdlApp::Frame(double realSeconds) {
    // Events come first, so that a resize handled here is already in the Screen size the scene
    // sees in this tick.
    HandleEvents();
    Screen::width = window_.width();
    Screen::height = window_.height();
    SceneManager::Tick(realSeconds, [this] { Draw(); });
}

void SdlApp::Quit() {
    if (quit_) {
        return;
    }
    // Set first, so that a Quit() reached again from the scene's own quitting returns at once.
    quit_ = true;
    KeepPlace();
    SceneManager::Quit();
}

void SdlApp::KeepPlace() const {
    if (remember_) {
        window_.state().Save(WindowState::File());
    }
}

void SdlApp::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
}

void SdlApp::HandleEvent(const SDL_Event& event) {
    // The pointer sees events first, and what it reports as handled does not reach the switch.
    if (pointer_.Handle(event, window_.width(), window_.height())) {
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            // Key repeats are ignored; otherwise holding F11 would keep switching the mode back
            // and forth.
            if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
                window_.ToggleFullscreen();
                KeepPlace();
            }
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            renderer_.Invalidate();
            break;
        default:
            break;
    }
}

void SdlApp::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Losing focus is not a pause: an idle game keeps running beside other windows.
        case SDL_WINDOWEVENT_MINIMIZED:
            shown_ = false;
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            shown_ = true;
            SetPaused(false);
            renderer_.Invalidate();
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            // Hiding slows the loop and stops the drawing but, unlike minimising, sends no pause.
            shown_ = false;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            shown_ = true;
            renderer_.Invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            renderer_.Invalidate();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            break;
        default:
            break;
    }
}

void SdlApp::SetPaused(bool paused) {
    // Entering the background and minimising can both ask for a pause; the scene is told only when
    // the state changes.
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    SceneManager::SendApplicationPause(paused);
}

void SdlApp::Draw() {
    Scene* scene = SceneManager::ActiveScene();
    // While the window is unseen the tick still runs, but no draw list is built.
    if (scene == nullptr || !plan().draw) {
        return;
    }
    renderer_.Show(BuildDrawList(*scene, window_.width(), window_.height()));
}

}  // namespace platform
