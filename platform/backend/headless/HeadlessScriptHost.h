#pragma once

#include <functional>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/script/ScriptHost.h"

namespace platform {

// Plays a script without a window, as fast as the frames run, each a fixed step.
class HeadlessScriptHost : public ScriptHost {
public:
    // `start` opens the app's first scene as at launch; it runs at once and on every restart.
    HeadlessScriptHost(double step, std::function<void()> start);

    double Frame() override;
    void Restart() override;
    void Quit() override;
    bool Screenshot(const std::filesystem::path&) override { return false; }
    std::string Stopped() const override;

private:
    std::function<void()> start_;
    HeadlessRunner runner_;
};

}  // namespace platform
