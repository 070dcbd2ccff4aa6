#pragma once

#include <functional>

#include "platform/backend/sdl/SdlApp.h"
#include "platform/script/ScriptHost.h"

namespace platform {

// Plays a script in the window, in real time at the rate the window's own loop keeps: the
// display's, the game's cap, or a few frames a second while nobody sees the window.
class SdlScriptHost : public ScriptHost {
public:
    // `start` opens the app's first scene as at launch; it runs at once and on every restart.
    // The game stops when `stop` returns true (a signal to end).
    SdlScriptHost(SdlApp& app, std::function<void()> start, std::function<bool()> stop = {});

    double Frame() override;
    void Restart() override;
    void Quit() override;
    bool Screenshot(const std::filesystem::path& file) override;
    TextMetrics& Metrics() override { return app_.metrics(); }
    void Resize(int width, int height) override;
    std::optional<std::uint64_t> FramesDrawn() const override;
    std::string Stopped() const override;

private:
    SdlApp& app_;
    std::function<void()> start_;
    std::function<bool()> stop_;
    bool quit_ = false;
};

}  // namespace platform
