#pragma once

#include <functional>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/script/ScriptHost.h"

namespace platform {

// Plays a script without a window, as fast as the frames run, each a fixed step.
class HeadlessScriptHost : public ScriptHost {
public:
    // `start` opens the app's first scene as at launch; it runs at once and on every restart.
    // The game stops when `stop` returns true (a signal to end).
    HeadlessScriptHost(double step, std::function<void()> start, std::function<bool()> stop = {});

    double Frame() override;
    void Restart() override;
    void Quit() override;
    bool Screenshot(const std::filesystem::path&) override { return false; }
    std::string Stopped() const override;

private:
    std::function<void()> start_;
    std::function<bool()> stop_;
    HeadlessRunner runner_;
};

}  // namespace platform
