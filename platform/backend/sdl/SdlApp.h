#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/backend/sdl/FontMetrics.h"
#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/FramePacer.h"
#include "platform/backend/sdl/FramePlan.h"
#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/backend/sdl/SdlLibrary.h"
#include "platform/backend/sdl/SdlPointerInput.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/backend/sdl/SdlWindow.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace platform {

// The game in a window: SDL events become pointer input, app pauses and the quit path; each
// frame ticks the active scene and redraws the window only when its draw list changed.
// Throws FontError or SdlError when the window, its renderer or the font cannot be had.
class SdlApp {
public:
    explicit SdlApp(const WindowOptions& options = {});
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;
    ~SdlApp();

    // Frames as `plan` says until the window closes, the game asks to quit or `stop` returns
    // true; then the quit path runs.
    void Run(const std::function<bool()>& stop = {});
    // The waiting events, then one frame that took `realSeconds`.
    void Frame(double realSeconds);
    // One frame in real time, as long as the time since the last paced one began; that time.
    double PacedFrame();
    // Sleeps until the next frame is due at the rate `plan` gives.
    void WaitForNextFrame();
    // The quit path: OnApplicationQuit reaches every behaviour, then the scene is torn down.
    void Quit();
    // The rate and drawing of the coming frames: the display's rate or the game's cap while
    // the window shows, a few undrawn frames a second while it is minimised or hidden.
    FramePlan plan() const;
    void SaveScreenshot(const std::filesystem::path& file) { renderer_.SaveScreenshot(file); }

    bool closeRequested() const { return closeRequested_; }
    SdlWindow& window() { return window_; }
    SdlRenderer& renderer() { return renderer_; }
    TextMetrics& metrics() { return metrics_; }
    // Null when no sound output could be opened at all.
    SdlAudioDevice* audio() const { return audio_.get(); }

private:
    void HandleEvents();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    void KeepPlace() const;
    void Draw();

    SdlLibrary library_;
    FontSet fonts_;
    FontMetrics metrics_{fonts_};
    SdlWindow window_;
    SdlRenderer renderer_;
    std::unique_ptr<SdlAudioDevice> audio_;
    SdlPointerInput pointer_;
    bool remember_;
    int displayRate_;
    // Whether the player can see the window, from its events: a window opened hidden for a
    // screenshot still draws.
    bool shown_ = true;
    bool paused_ = false;
    bool closeRequested_ = false;
    bool quit_ = false;
    // After the fields the plan reads.
    FramePacer pacer_;
};

}  // namespace platform
