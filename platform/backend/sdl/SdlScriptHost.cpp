#include "platform/backend/sdl/SdlScriptHost.h"

#include "platform/core/SceneManager.h"

namespace platform {

SdlScriptHost::SdlScriptHost(SdlApp& app, std::function<void()> start, std::function<bool()> stop)
    : app_(app), start_(std::move(start)), stop_(std::move(stop)) {
    start_();
}

double SdlScriptHost::Frame() {
    const double seconds = app_.PacedFrame();
    app_.WaitForNextFrame();
    return seconds;
}

// The app's own quit closes the window for good; a restart keeps it open.
void SdlScriptHost::Restart() {
    SceneManager::Quit();
    start_();
}

void SdlScriptHost::Quit() {
    quit_ = true;
    app_.Quit();
}

bool SdlScriptHost::Screenshot(const std::filesystem::path& file) {
    app_.SaveScreenshot(file);
    return true;
}

// A window manager may refuse the size; the frames that follow lay the UI out for the size the
// window really has.
void SdlScriptHost::Resize(int width, int height) {
    app_.window().Resize(width, height);
    Frame();
}

std::optional<std::uint64_t> SdlScriptHost::FramesDrawn() const {
    return app_.renderer().presentCount();
}

std::string SdlScriptHost::Stopped() const {
    if (quit_) {
        return "the game has quit";
    }
    if (app_.closeRequested()) {
        return "the window was closed";
    }
    // Calling an empty std::function would throw, and stop is optional.
    if (stop_ && stop_()) {
        return "the game was told to end";
    }
    return SceneManager::quitRequested() ? "the game asked to quit" : "";
}

}  // namespace platform
